"""The module's interface: its type stubs, its help, its rules and its errors."""

import ast
import gc
import pathlib
import pydoc
import re

import pytest

import torvanel
from conftest import SOURCES

STUBS = ast.parse((SOURCES / "python" / "torvanel.pyi").read_text())


def stub_parameters(function):
    arguments = function.args
    return [a.arg for a in arguments.args if a.arg != "self"], [a.arg for a in arguments.kwonlyargs]


def top_level(text):
    """The parts of a parameter list between its commas outside brackets and parentheses."""
    parts, depth, start = [], 0, 0
    for i, character in enumerate(text):
        depth += character in "[(" and 1 or character in "])" and -1 or 0
        if character == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    return parts + [text[start:]]


def module_parameters(callable_):
    """The parameters of pybind11's signature line: positional ones, then keyword-only ones."""
    line = callable_.__doc__.split("\n", 1)[0]
    inside = line[line.index("(") + 1 : line.rindex(") ->")]
    positional, keywords, after_star = [], [], False
    for parameter in filter(None, (p.strip() for p in top_level(inside))):
        if parameter == "*":
            after_star = True
            continue
        name = parameter.split(":")[0].split("=")[0].strip()
        if name != "self":
            (keywords if after_star else positional).append(name)
    return positional, keywords


def public(names):
    return {n for n in names if not n.startswith("_")}


def test_the_stubs_are_the_module():
    functions = {n.name: n for n in STUBS.body if isinstance(n, ast.FunctionDef)}
    classes = {n.name: n for n in STUBS.body if isinstance(n, ast.ClassDef)}
    assert public(dir(torvanel)) == set(functions) | set(classes)
    for name, function in functions.items():
        assert module_parameters(getattr(torvanel, name)) == stub_parameters(function), name
    for name, stub in classes.items():
        members = {n.name: n for n in stub.body if isinstance(n, ast.FunctionDef)}
        cls = getattr(torvanel, name)
        assert public(vars(cls)) == public(members), name
        for member, function in members.items():
            attribute = vars(cls).get(member)
            is_property = any(
                isinstance(d, ast.Name) and d.id == "property" for d in function.decorator_list
            )
            assert isinstance(attribute, property) == is_property, (name, member)
            if not is_property and not member.startswith("_"):
                assert module_parameters(getattr(cls, member)) == stub_parameters(function), (
                    name,
                    member,
                )
        if "__init__" in members:
            assert module_parameters(cls.__init__) == stub_parameters(members["__init__"])


def test_help_says_what_each_returns():
    for name in ("solve", "check", "solve_many", "check_many", "generate"):
        text = pydoc.render_doc(getattr(torvanel, name))
        assert re.search(rf"{name}\(.*\) -> \w", text), name
    classes = (torvanel.SolveResult, torvanel.CheckResult, torvanel.CheckResults, torvanel.Best)
    for cls in (*classes, torvanel.Solution):
        for member, attribute in vars(cls).items():
            if isinstance(attribute, property):
                assert attribute.__doc__ and re.match(r"[\w |\[\]]+: ", attribute.__doc__), member


def test_rules():
    assert torvanel.Rules() == torvanel.Rules(every_tile=False)
    assert torvanel.Rules(fractions=True) != torvanel.Rules(negative_steps=True)
    assert len({torvanel.Rules(), torvanel.Rules(), torvanel.Rules(every_tile=True)}) == 2
    assert repr(torvanel.Rules(fractions=True)) == (
        "Rules(every_tile=False, fractions=True, negative_steps=False)"
    )
    result = torvanel.solve([100, 75, 50, 25, 6, 3], 450, rules=torvanel.Rules())
    assert result.exact and result.rules == torvanel.Rules()
    assert torvanel.check("75 * 6", [100, 75, 50, 25, 6, 3], 450, rules=None).score == 10
    with pytest.raises(TypeError, match="rules must be a torvanel.Rules or None, not str"):
        torvanel.solve([1, 2, 3, 4, 5, 6], 7, rules="fractions")
    with pytest.raises(TypeError):
        torvanel.check_many(["1"], [([1, 2, 3, 4, 5, 6], 7)], rules={})
    with pytest.raises(TypeError):
        torvanel.Rules(True)


def test_named_rules_and_their_text():
    assert torvanel.Rules.of_game("24") == torvanel.Rules(every_tile=True, fractions=True)
    assert torvanel.Rules.of_game("krypto") == torvanel.Rules(every_tile=True)
    assert torvanel.Rules.of_game("british") == torvanel.Rules.of_game("french") == torvanel.Rules()
    with pytest.raises(ValueError, match="unknown game 'tetris': the games are british, french"):
        torvanel.Rules.of_game("tetris")
    for rules in (torvanel.Rules(), torvanel.Rules(every_tile=True, negative_steps=True)):
        assert torvanel.Rules.from_text(rules.text) == rules
    assert torvanel.Rules.of_game("24").text == "every-tile,fractions"
    assert torvanel.Rules().text == ""
    for text in ("fractions,every-tile", "fractions,fractions", "all", " fractions"):
        with pytest.raises(ValueError, match="unknown rules"):
            torvanel.Rules.from_text(text)


@pytest.mark.parametrize(
    "call,error,message",
    [
        (lambda: torvanel.solve([], 7), ValueError, "expected 1 to 6 tiles, got 0"),
        (lambda: torvanel.solve([1] * 7, 7), ValueError, "expected 1 to 6 tiles, got 7"),
        (lambda: torvanel.solve("123456", 7), TypeError, "tiles must be a sequence of ints"),
        (lambda: torvanel.solve([1, 2, 3, 4, 5, "6"], 7), TypeError, "tile 6 must be an int"),
        (lambda: torvanel.solve([1, 2, 3, 4, 5, 6.0], 7), TypeError, "tile 6 must be an int"),
        (lambda: torvanel.solve([1, 2, 3, 4, 5, 6], None), TypeError, "the target must be an int"),
        (lambda: torvanel.solve([1, 2, 3, 4, 5, 6], 2**63), ValueError, "the target '9223372036"),
        (lambda: torvanel.check(12, [1, 2, 3, 4, 5, 6], 7), TypeError, "answer must be a str"),
        (lambda: torvanel.check_many(["1"], []), ValueError, "as many answers as puzzles"),
        (lambda: torvanel.check_many("1", [([1] * 6, 7)]), TypeError, "answers must be a sequence"),
        (lambda: torvanel.solve_many([([1] * 6,)]), TypeError, "puzzle 0 must be a"),
        (lambda: torvanel.solve_many([([1] * 6, 7)], jobs=0), ValueError, "jobs must be at least"),
        (
            lambda: torvanel.solve([1, 2, 3, 4, 5, 6], 7).solutions(limit=-1),
            ValueError,
            "limit must be at least 0",
        ),
        (lambda: torvanel.solve(tiles=[1] * 6, target=7, rules=None, extra=1), TypeError, ""),
    ],
)
def test_errors(call, error, message):
    with pytest.raises(error, match=re.escape(message)):
        call()


def test_keyword_arguments_and_batches_in_input_order():
    puzzles = [([100, 75, 50, 25, 6, 3], t) for t in (450, 101, 999, 75, 450)]
    results = torvanel.solve_many(puzzles=puzzles, jobs=3)
    for (tiles, target), result in zip(puzzles, results):
        single = torvanel.solve(tiles=tiles, target=target)
        assert (result.target, result.solution_count, result.distinct_count) == (
            target,
            single.solution_count,
            single.distinct_count,
        )
        assert (result.fewest_steps, result.difficulty) == (single.fewest_steps, single.difficulty)
    assert torvanel.solve_many([]) == [] and list(torvanel.check_many([], [])) == []
    answers = [str(t) for t in (450, 101, 999, 75, 450)]
    checks = torvanel.check_many(answers=answers, puzzles=puzzles, best=True, jobs=2)
    assert [c.valid for c in checks] == [False, False, False, True, False]
    assert [c.best.distance for c in checks] == [r.distance for r in results]


def test_solutions_on_demand():
    result = torvanel.solve([100, 75, 50, 25, 6, 3], 450)
    assert result.solutions(limit=0) == []
    assert len(result.solutions(limit=5)) == 5
    assert len(result.solutions(distinct=True)) == result.distinct_count
    lone = torvanel.solve([100, 75, 50, 25, 6, 3], 75).solutions(limit=1)[0]
    assert (lone.steps, lone.expression, str(lone)) == ([], "75", "75")


def test_check_results_are_a_sequence_with_columns():
    puzzles = [([25, 50, 75, 100, 3, 6], 952)] * 4 + [([1, 2, 3, 4, 5, 6], 21)]
    answers = ["100 + 6 * 3", "7", b"3 - 6", "(((", "1 + 2 + 3 + 4 + 5 + 6"]
    results = torvanel.check_many(answers, puzzles)
    singles = [torvanel.check(a, *p) for a, p in zip(answers, puzzles)]
    assert len(results) == 5
    fields = ("valid", "fault", "fault_kind", "position", "value", "distance", "score")
    for field in fields:
        assert getattr(results, field) == [getattr(s, field) for s in singles], field
    for index in range(-5, 5):
        assert results[index].fault == singles[index].fault
    assert [r.value for r in results] == [s.value for s in singles]
    assert [r.value for r in results[1::2]] == [s.value for s in singles[1::2]]
    with pytest.raises(IndexError):
        results[5]
    with pytest.raises(IndexError):
        results[-6]
    first = results[0]
    del results
    assert first.value == 118 and first.best.exact  # the item keeps the batch alive
    # So does each item of a slice, or of an iteration, whose draws the batch holds: were they
    # freed, other draws would take their place.
    for part in (lambda r: r[::-2], lambda r: list(iter(r))[::-2]):
        items = part(torvanel.check_many(answers, [(list(t), g) for t, g in puzzles]))
        gc.collect()
        others = torvanel.check_many(["7"] * 64, [([7, 8, 9], 900 + i) for i in range(64)])
        assert [r.value for r in items] == [21, None, 118]
        assert [r.distance for r in items] == [0, None, 834]
        assert items[-1].best.value == 952
        del others
