"""Every call against the terminal on the same puzzles: the counts, the listings, the verdicts."""

import pytest

import torvanel
from conftest import PUZZLES


def values(tiles, target):
    return ["--", *map(str, tiles), str(target)]


def listing(output):
    """The solutions of a listing with --expression, as (steps, expression) pairs."""
    blocks = output.decode().split("\nsolution no. ")[1:]
    solutions = []
    for block in blocks:
        lines = block.rstrip("\n").split("\n")[1:]
        steps, expression = lines[:-1], lines[-1]
        solutions.append((steps, expression))
    return solutions


def as_listed(solution):
    # The terminal lists a lone tile as its value; the module gives it no steps.
    return (solution.steps or [solution.expression], solution.expression)


@pytest.mark.parametrize("tiles,target", PUZZLES)
def test_solve_counts_equal_the_batch(cli, tiles, target):
    line = " ".join(map(str, [*tiles, target])) + "\n"
    run = cli("--batch", "--distinct", "--expression", "--rate", input=line.encode())
    fields = run.stdout.decode().rstrip("\n").split("\t")
    states, kept, distinct, best, steps, expression, rating = fields[7:]
    result = torvanel.solve(tiles, target)
    assert result.states_visited == int(states)
    assert result.solution_count == int(kept)
    assert result.distinct_count == int(distinct)
    assert result.best_value == int(best)
    assert result.difficulty == int(rating)
    first = result.solutions(limit=1)[0]
    assert as_listed(first) == (steps.split("; "), expression)
    assert result.distance == abs(result.best_value - target)
    assert result.exact == (result.distance == 0)


@pytest.mark.parametrize("tiles,target", PUZZLES)
def test_solutions_equal_the_listings(cli, tiles, target):
    result = torvanel.solve(tiles, target)
    for options, keywords in [
        ([], {}),
        (["--distinct"], {"distinct": True}),
        (["--simplest"], {"simplest": True}),
        (["--distinct", "--simplest"], {"distinct": True, "simplest": True}),
    ]:
        run = cli("--max", "12", "--expression", *options, *values(tiles, target))
        listed = listing(run.stdout)
        assert [as_listed(s) for s in result.solutions(limit=12, **keywords)] == listed, options
    simplest = result.solutions(simplest=True, limit=1)[0]
    assert result.fewest_steps == len(simplest.steps)
    assert result.simplest == simplest


def test_the_best_values_and_the_whole_listing(cli):
    # 1 2 3 4 5 6 -> 1000: the listing whole, in order, without --max.
    result = torvanel.solve([1, 2, 3, 4, 5, 6], 1000)
    listed = listing(cli("--expression", *values([1, 2, 3, 4, 5, 6], 1000)).stdout)
    assert [as_listed(s) for s in result.solutions()] == listed
    assert len(listed) == result.solution_count
    run = cli(*values([1, 2, 3, 4, 5, 6], 1000)).stdout.decode()
    assert "Best result: 960, 40 away" in run
    assert result.best_values == [960]
    # Two values equally close, on either side of the target.
    run = cli(*values([2, 2, 2, 2, 2, 2], 19)).stdout.decode()
    both = torvanel.solve([2, 2, 2, 2, 2, 2], 19)
    assert f"Best result: {both.best_values[0]} or {both.best_values[1]}, 1 away" in run


ANSWERS = [
    "(100 + 6) * 3 * 75 / 25 - 50",
    "((100 + 6) * 75 * 3 - 50) / 25",
    "100 + 100",
    "7 * 100",
    "3 ** 2",
    "75 // 25",
    "3^6",
    "2.5 * 4",
    "100 / 3",
    "3 - 6",
    "(100 + 6) × 3 × 75 ÷ 25 − 50",
    "100 + 6 = 106; 106 * 3 = 318",
    "100 + 6 = 107",
    "",
    "   ",
    "(((100)",
    "__import__('os').system('true')",
    "1" * 30,
    "100 * 3 * 25 * 75 * 50 * 6",
]


def test_check_many_equals_the_batch_check(cli):
    puzzles = [PUZZLES[1]] * len(ANSWERS) + [(tiles, target) for tiles, target in PUZZLES]
    answers = ANSWERS + ["6 * 3 + 100"] * len(PUZZLES)
    lines = "".join(
        " ".join(map(str, [*tiles, target])) + "\t" + answer + "\n"
        for answer, (tiles, target) in zip(answers, puzzles)
    )
    run = cli("--batch", "--check", input=lines.encode())
    expected = run.stdout.decode().split("\n")[:-1]
    results = torvanel.check_many(answers, puzzles, best=True)
    assert len(results) == len(expected)
    for result, line in zip(results, expected):
        fields = line.split("\t")
        verdict, value, distance, points, best, fault = fields[8:]
        assert result.valid == (verdict == "valide"), line
        assert result.value == (int(value) if value else None), line
        assert result.distance == (int(distance) if distance else None), line
        assert result.score == int(points), line
        assert result.best.distance == int(best), line
        assert (result.fault or "") == fault, line
    # One at a time, the same.
    for answer, (tiles, target), result in zip(answers, puzzles, results):
        single = torvanel.check(answer, tiles, target)
        assert (single.valid, single.value, single.fault, single.score) == (
            result.valid,
            result.value,
            result.fault,
            result.score,
        )


def test_check_gives_the_verdicts_best_possible(cli):
    run = cli("--check", "6*4*5", *values([1, 2, 3, 4, 5, 6], 100)).stdout.decode()
    best = torvanel.check("6*4*5", [1, 2, 3, 4, 5, 6], 100).best
    assert f"Best possible: exact, distinct calculations: {best.distinct_count}\n" in run
    assert f"Simplest: {best.simplest.expression}\n" + "\n".join(best.simplest.steps) in run
    assert best.exact and best.value == 100 and best.values == [100]


def refusal(run):
    """The terminal's words for a refused value, without its name and usage line around them."""
    return run.stderr.decode().strip().split(": ", 1)[1].split("; usage:")[0]


def test_a_bad_value_is_a_value_error_with_the_terminals_message(cli):
    big = 99999999999999999999999
    run = cli(*values([1, 2, 3, 4, 5, big], 7))
    message = refusal(run)
    with pytest.raises(ValueError) as refused:
        torvanel.solve([1, 2, 3, 4, 5, big], 7)
    assert str(refused.value) == message
    run = cli(*values([1, 2, 3, 4, 5, 6], -big))
    with pytest.raises(ValueError) as refused:
        torvanel.check("1", [1, 2, 3, 4, 5, 6], -big)
    assert str(refused.value) == refusal(run)


RULED = [
    (torvanel.Rules(every_tile=True, fractions=True), ["--every-tile", "--fractions"]),
    (torvanel.Rules(every_tile=True), ["--every-tile"]),
    (torvanel.Rules(fractions=True), ["--fractions"]),
    (torvanel.Rules(negative_steps=True), ["--negative-steps"]),
    (
        torvanel.Rules(every_tile=True, fractions=True, negative_steps=True),
        ["--every-tile", "--fractions", "--negative-steps"],
    ),
]
RULED_PUZZLES = [
    ([1, 3, 4, 6], 24),
    ([3, 3, 8, 8], 24),
    ([3, 4], 0),
    ([7], 5),
    ([2, 9, 5, 10], -35),
    ([25, 50, 75, 100, 3], 952),
    ([1, 1, 1, 1, 1], 999),
    ([9223372036854775807, 2, 3], -9223372036854775808),
]


@pytest.fixture(scope="module")
def ruled_cli(cli):
    if "--every-tile" not in cli("--help").stdout.decode():
        pytest.skip("this torvanel-cli solves under the default rules only (no --every-tile)")
    return cli


@pytest.mark.parametrize("rules,options", RULED, ids=[" ".join(o) for _, o in RULED])
def test_solve_under_rules_equals_the_batch(ruled_cli, rules, options):
    for n in sorted({len(tiles) for tiles, _ in RULED_PUZZLES}):
        puzzles = [p for p in RULED_PUZZLES if len(p[0]) == n]
        lines = "".join(" ".join(map(str, [*t, g])) + "\n" for t, g in puzzles)
        run = ruled_cli("--batch", "--distinct", "--expression", "--tiles", str(n), *options,
                        input=lines.encode())
        assert run.returncode == 0, run.stderr
        for (tiles, target), line in zip(puzzles, run.stdout.decode().splitlines()):
            fields = line.split("\t")[n + 1 :]
            result = torvanel.solve(tiles, target, rules=rules)
            simplest = result.solutions(limit=1)
            assert fields == [
                str(result.states_visited),
                str(result.solution_count),
                str(result.distinct_count),
                str(result.best_value) if result.solution_count else "",
                "; ".join(as_listed(simplest[0])[0]) if simplest else "",
                simplest[0].expression if simplest else "",
                rules.text,
            ], (tiles, target)


@pytest.mark.parametrize("rules,options", RULED, ids=[" ".join(o) for _, o in RULED])
def test_solutions_under_rules_equal_the_listings(ruled_cli, rules, options):
    for tiles, target in RULED_PUZZLES[:6]:
        result = torvanel.solve(tiles, target, rules=rules)
        for flags, keywords in [
            ([], {}),
            (["--distinct", "--simplest"], {"distinct": True, "simplest": True}),
        ]:
            run = ruled_cli("--max", "12", "--expression", *options, *flags, *values(tiles, target))
            listed = listing(run.stdout)
            got = [as_listed(s) for s in result.solutions(limit=12, **keywords)]
            assert got == listed, (tiles, target, flags)
