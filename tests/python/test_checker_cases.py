"""The answers that the checkers of the training kits in use got wrong, each with its verdict."""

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
