"""The answers that the checkers of the training kits in use got wrong, each with its verdict."""

import fractions
import subprocess
import sys

import pytest

import torvanel

SHOW = ([25, 50, 75, 100, 3, 6], 952)
# The deepest nesting within the game's bound of 1,000 characters, and one far beyond it.
DEEP = "(" * 498 + "100" + ")" * 498
HUGE = "(" * 5000 + "100" + ")" * 5000

# answer, puzzle, then the verdict: valid, value, the fault's kind and position.
CASES = [
    # right answers, one of them in the unicode signs
    ("((100 + 6) * 75 * 3 - 50) / 25", SHOW, True, 952, None, None),
    ("(100 + 6) × 3 × 75 ÷ 25 − 50", SHOW, True, 904, None, None),
    ("100 + 6 = 106; 106 * 3 = 318", SHOW, True, 318, None, None),
    # a tile left out is allowed under the default rules
    ("100 + 75", SHOW, True, 175, None, None),
    # a number twice, a number not given, a negative one not given
    ("75 + 75", SHOW, False, None, "used_too_often", 6),
    ("100 * 6 * 75 * 50 * 25 * 3 * 1", SHOW, False, None, "not_a_tile", 30),
    ("7 * 100", SHOW, False, None, "not_a_tile", 1),
    ("-3 + 100", SHOW, False, None, "not_a_tile", 1),
    # Python's operators and others' are no operators here
    ("3 ** 2", SHOW, False, None, "unreadable", 4),
    ("9**9**9", ([9, 9, 9, 1, 2, 3], 999), False, None, "unreadable", 3),
    ("75 // 25", SHOW, False, None, "unreadable", 5),
    ("3^6", SHOW, False, None, "unreadable", 2),
    ("100 ✕ 3", SHOW, False, None, "unreadable", 5),
    ("１００ + 3", SHOW, False, None, "unreadable", 1),
    # floats: a decimal point, a division that leaves a fraction close to the target, an answer
    # that needs a fraction (refused under the default rules)
    ("2.5 * 4", ([2, 5, 4, 1, 1, 1], 10), False, None, "unreadable", 2),
    ("100 / 3", ([100, 3, 1, 1, 1, 1], 33), False, None, "inexact_division", 5),
    ("8 / (3 - 8 / 3)", ([3, 3, 8, 8, 1, 1], 24), False, None, "inexact_division", 12),
    ("3 - 6", SHOW, False, None, "step_refused", 3),
    ("100 + 6 = 107", SHOW, False, None, "wrong_result", 11),
    # empty, blank, unbalanced, deep, huge
    ("", SHOW, False, None, "unreadable", 1),
    ("   ", SHOW, False, None, "unreadable", 4),
    ("(((100)", SHOW, False, None, "unreadable", 8),
    (DEEP, SHOW, True, 100, None, None),
    (HUGE, SHOW, False, None, "unreadable", 1001),
    (" " * 1_000_000 + "100", SHOW, False, None, "unreadable", 1001),
    ("+".join(["3"] * 100_000), SHOW, False, None, "unreadable", 1001),
    ("3+3+3", SHOW, False, None, "used_too_often", 3),
    # bad bytes, in bytes or as a str decoded with surrogateescape; a NUL
    (b"100 \xff 3", SHOW, False, None, "unreadable", 5),
    (b"\xc3", SHOW, False, None, "unreadable", 1),
    ("100 \udcff 3", SHOW, False, None, "unreadable", 5),
    ("100\x00+3", SHOW, False, None, "unreadable", 4),
    # code is read as text, never run
    ("__import__('os').system('true')", SHOW, False, None, "unreadable", 1),
]


@pytest.mark.parametrize(
    "answer,puzzle,valid,value,kind,position", CASES, ids=[repr(c[0])[:30] for c in CASES]
)
def test_verdict(answer, puzzle, valid, value, kind, position):
    tiles, target = puzzle
    result = torvanel.check(answer, tiles, target)
    assert (result.valid, result.value, result.fault_kind, result.position) == (
        valid,
        value,
        kind,
        position,
    )
    assert (result.fault is None) == valid
    if valid:
        assert result.distance == abs(value - target)
        assert result.score == torvanel_points(result.distance)
    else:
        assert result.distance is None and result.score == 0


def torvanel_points(distance):
    return 10 if distance == 0 else 7 if distance <= 5 else 5 if distance <= 10 else 0


def test_the_batch_gives_the_same_verdicts():
    answers = [case[0] for case in CASES]
    puzzles = [case[1] for case in CASES]
    for jobs in (1, 3, None):
        results = torvanel.check_many(answers, puzzles, jobs=jobs)
        assert [(r.valid, r.value, r.fault_kind, r.position) for r in results] == [
            case[2:] for case in CASES
        ]


def test_an_answer_is_never_run(tmp_path):
    marker = tmp_path / "created"
    answer = f"__import__('pathlib').Path({str(marker)!r}).touch() or 952"
    assert not torvanel.check(answer, *SHOW).valid
    assert not marker.exists()


def test_any_depth_of_parentheses_is_refused_unread():
    # In a process of its own: a deep enough recursion ends the process, not a test.
    program = (
        "import torvanel; n = 1_000_000; "
        "r = torvanel.check('(' * n + '100' + ')' * n, [25, 50, 75, 100, 3, 6], 952); "
        "print(r.valid, r.value)"
    )
    run = subprocess.run([sys.executable, "-c", program], capture_output=True, timeout=120)
    assert run.returncode == 0 and run.stdout.decode().split() == ["False", "None"]


# The rules of most training sets: every number exactly once, fractions allowed; and with negative
# steps, as some write their answers.
KIT = torvanel.Rules(every_tile=True, fractions=True)
SIGNED = torvanel.Rules(every_tile=True, fractions=True, negative_steps=True)
T3388 = ([3, 3, 8, 8], 24)
T1346 = ([1, 3, 4, 6], 24)
SIX = [2, 3, 4, 5, 6, 10]
T460 = ([30, 44, 7, 57, 45, 84], 460)
F = fractions.Fraction

# answer, puzzle, rules, then the verdict: valid, value, distance, score, the fault's kind and
# position.
CASES_UNDER_RULES = [
    # right answers that need a fraction (floats make 23.999999999999996 of the first)
    ("8 / (3 - 8 / 3)", T3388, KIT, True, F(24), F(0), 10, None, None),
    ("6 / (1 - 3 / 4)", T1346, KIT, True, F(24), F(0), 10, None, None),
    ("3 / 4 = 3/4; 1 - 3/4 = 1/4; 6 / 1/4 = 24", T1346, KIT, True, F(24), F(0), 10, None, None),
    # ... refused where the rules are whole numbers
    ("6 / (1 - 3 / 4)", T1346, torvanel.Rules(every_tile=True), False, None, None, 0,
     "inexact_division", 12),
    # unicode operators
    ("8 ÷ (3 − 8 ÷ 3)", T3388, KIT, True, F(24), F(0), 10, None, None),
    ("8 ⁄ (3 - 8 ⁄ 3)", T3388, KIT, False, None, None, 0, "unreadable", 3),
    # a number twice, a number left out, a number not given
    ("8 * 3 * (8 / 8)", T3388, KIT, False, None, None, 0, "used_too_often", 14),
    ("(3 + 3) * 8 - 8 * 3", T3388, KIT, False, None, None, 0, "used_too_often", 19),
    ("8 * 3", T3388, KIT, False, None, None, 0, "tile_unused", 6),
    ("3 * 8 = 24; 3 * 8 = 24", T3388, KIT, False, None, None, 0, "tile_unused", 23),
    ("4 * 6", T3388, KIT, False, None, None, 0, "not_a_tile", 1),
    # Python's operators and others', and decimals
    ("2 ** 3 * 4 * 5 + 6 + 10", (SIX, 176), KIT, False, None, None, 0, "unreadable", 4),
    ("(10 + 6 + 5) // 4 * 3 * 2", (SIX, 30), KIT, False, None, None, 0, "unreadable", 15),
    ("2^3 * 4 * 5 + 6 + 10", (SIX, 176), KIT, False, None, None, 0, "unreadable", 2),
    ("2.5 * 4 * 10 * 6 * 3", (SIX, 1800), KIT, False, None, None, 0, "unreadable", 2),
    ("8 / 3 = 2.6667", T3388, KIT, False, None, None, 0, "unreadable", 10),
    # a value 0.01 from the target, which a tolerance lets through: valid, and not exact
    ("(25 * 96 + 1) / 100", ([25, 96, 1, 100], 24), KIT, True, F(2401, 100), F(1, 100), 7, None,
     None),
    ("8 / 3 + 8 - 3", T3388, KIT, True, F(23, 3), F(49, 3), 0, None, None),
    # a leading minus as the sets write it, under negative steps only
    ("-44 + 84 * (57 + 30 - 45) / 7", T460, SIGNED, True, F(460), F(0), 10, None, None),
    ("-44 + 84 * (57 + 30 - 45) / 7", T460, KIT, False, None, None, 0, "not_a_tile", 1),
    # empty, deep, huge, fullwidth digits, code, a tower of powers
    ("", T3388, KIT, False, None, None, 0, "unreadable", 1),
    (DEEP, ([100], 100), KIT, True, F(100), F(0), 10, None, None),
    (HUGE, ([100], 100), KIT, False, None, None, 0, "unreadable", 1001),
    ("１００", ([100], 100), KIT, False, None, None, 0, "unreadable", 1),
    ("__import__('os').system('true')", T3388, KIT, False, None, None, 0, "unreadable", 1),
    ("9**9**9", ([9, 9, 9], 999), KIT, False, None, None, 0, "unreadable", 3),
]


@pytest.mark.parametrize(
    "case", CASES_UNDER_RULES, ids=[f"{c[0][:30]!r}-{c[2]}" for c in CASES_UNDER_RULES]
)
def test_verdict_under_rules(case):
    answer, (tiles, target), rules, *verdict = case
    result = torvanel.check(answer, tiles, target, rules=rules)
    got = [result.valid, result.value, result.distance, result.score, result.fault_kind]
    assert got + [result.position] == verdict
    assert all(type(v) is F for v in (result.value, result.distance) if v is not None)
    assert (result.fault is None) == result.valid


def test_the_batch_under_rules_gives_the_same_verdicts():
    for rules in (KIT, SIGNED):
        cases = [c for c in CASES_UNDER_RULES if c[2] == rules]
        results = torvanel.check_many([c[0] for c in cases], [c[1] for c in cases], rules=rules)
        for case, result in zip(cases, results):
            assert [result.valid, result.value, result.distance, result.score] == list(case[3:7])
            assert (result.fault_kind, result.position) == case[7:]
