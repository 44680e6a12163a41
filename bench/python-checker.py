#!/usr/bin/python3
"""torvanel.check_many against the checker most training kits for this puzzle share.

That checker, as they describe it: a regular expression lets through digits, + - * / ( ) and
blanks; the numbers written must be the puzzle's, as a multiset; then Python's eval, on floats,
and a result close enough to the target is right. It is reimplemented here from that description.

Prints, side by side in one run:
  - the answers a second of each on one core (this process pinned to one CPU, check_many with
    jobs=1), on the same answers: six tiles under the default rules, and four numbers under the
    kits' own rules (every number exactly once, fractions);
  - the answers where that checker is wrong and check_many right;
  - the longest check of answers made to take long;
  - 1,000,000 answers checked by check_many on two cores (pinned to CPUs 0 and 1);
  - generate on two cores: labelled, solvable four-number puzzles, and four to six numbers from
    1-100 with targets 100-999 under every number and fractions.

Usage: /usr/bin/python3 bench/python-checker.py [--module-dir build/dev/python] [--answers N]
                                                [--generated N] [--generated-rules N]
"""

import argparse
import os
import random
import re
import sys
import time

KIT_FILTER = re.compile(r"[0-9+\-*/().\s]+")
KIT_TOLERANCE = 1e-2  # the kits compare floats within a tolerance; 1e-2 is a common one


def kit_check(answer, numbers, target):
    """The kits' checker: regular expression, multiset of the numbers, then eval. Its multiset
    test is their rule, every number exactly once."""
    if not KIT_FILTER.fullmatch(answer):
        return False
    if sorted(int(n) for n in re.findall(r"\d+", answer)) != sorted(numbers):
        return False
    try:
        value = eval(answer, {"__builtins__": None}, {})  # noqa: S307 - what the kits do
    except Exception:  # noqa: BLE001 - a SyntaxError, a ZeroDivisionError: refused
        return False
    return abs(value - target) < KIT_TOLERANCE


def answers_for(puzzles, count, seed, rules=None):
    """Answers as a model writes them: a best solution of the puzzle, or one spoilt."""
    import torvanel

    rng = random.Random(seed)
    solved = torvanel.solve_many(puzzles, rules=rules)
    pool = []
    for (tiles, target), result in zip(puzzles, solved):
        for solution in result.solutions(limit=4):
            expression = solution.expression
            pool.append((expression, tiles, target))
            spoilt = expression.replace("*", "**", 1) if rng.random() < 0.5 else expression + " + 1"
            pool.append((spoilt, tiles, target))
    picked = [pool[rng.randrange(len(pool))] for _ in range(count)]
    return [a for a, _, _ in picked], [(t, g) for _, t, g in picked]


# Answers where the kits' checker goes wrong, with every number used once (the kits' own rule,
# so that the difference is a fault, not a rule): tiles 2 3 4 5 6 10.
WRONG = [
    ("(2 + 3) ** 4 // 5 - 6 - 10", 109, "** and // let through"),
    ("2 ** 3 * 4 * 5 + 6 + 10", 176, "** let through"),
    ("(10 + 6 + 5) // 4 * 3 * 2", 30, "// floors 21 / 4 to 5"),
    ("2.5 * 4 * 10 * 6 * 3", 1800, "2.5, no tile, read as the tiles 2 and 5"),
]
WRONG_TILES = [2, 3, 4, 5, 6, 10]


def rate(function, *arguments, **keywords):
    start = time.perf_counter()
    result = function(*arguments, **keywords)
    return result, time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--module-dir", help="where the built module is (build/dev/python)")
    parser.add_argument("--answers", type=int, default=200_000, help="answers on one core")
    parser.add_argument("--seed", type=int, default=6)
    parser.add_argument("--generated", type=int, default=100_000, help="four-number puzzles")
    parser.add_argument(
        "--generated-rules", type=int, default=1000, help="four to six numbers, every, fractions"
    )
    options = parser.parse_args()
    if options.module_dir:
        sys.path.insert(0, options.module_dir)
    import torvanel

    rng = random.Random(options.seed)
    large, small = [25, 50, 75, 100], [n for n in range(1, 11) for _ in range(2)]
    puzzles = []
    for _ in range(1000):
        tiles = rng.sample(large, 2) + rng.sample(small, 4)
        puzzles.append((tiles, rng.randint(101, 999)))
    answers, their_puzzles = answers_for(puzzles, options.answers, options.seed)

    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})
    _, kit_time = rate(
        lambda: [kit_check(a, t, g) for a, (t, g) in zip(answers, their_puzzles)]
    )
    # Both give the list of verdicts.
    _, module_time = rate(lambda: torvanel.check_many(answers, their_puzzles, jobs=1).valid)
    print(f"one core, {len(answers):,} answers to 1,000 draws:")
    print(f"  kits' checker (regex, multiset, eval): {len(answers) / kit_time:12,.0f} answers/s")
    print(f"  torvanel.check_many(jobs=1).valid:     {len(answers) / module_time:12,.0f} answers/s")
    print(f"  ratio: {kit_time / module_time:.1f}x")

    # The kits' own game: four numbers from 1 to 13, every one exactly once, fractions, 24.
    kit_rules = torvanel.Rules(every_tile=True, fractions=True)
    fours = [([rng.randint(1, 13) for _ in range(4)], 24) for _ in range(1000)]
    kit_answers, kit_puzzles = answers_for(fours, options.answers, options.seed, kit_rules)
    _, kit_time = rate(lambda: [kit_check(a, t, g) for a, (t, g) in zip(kit_answers, kit_puzzles)])
    _, module_time = rate(
        lambda: torvanel.check_many(kit_answers, kit_puzzles, rules=kit_rules, jobs=1).valid
    )
    print(f"one core, {len(kit_answers):,} answers to 1,000 draws of four numbers, every number"
          " once, fractions:")
    print(f"  kits' checker:                         {len(kit_answers) / kit_time:12,.0f} answers/s")
    print(f"  check_many(rules=..., jobs=1).valid:   "
          f"{len(kit_answers) / module_time:12,.0f} answers/s")
    print(f"  ratio: {kit_time / module_time:.1f}x")

    # Answers of 1,000 characters made to take long: the reader's bound.
    slow = [
        "(" * 499 + "1" + ")" * 500,
        "+".join(["100"] * 250),
        "; ".join(["100 + 75 = 175"] * 66),
        "-" * 999 + "3",
        "1" * 1000,
        "(" * 1000,
        "\u00d7" * 1000,
    ]
    longest = 0.0
    for answer in slow:
        _, seconds = rate(torvanel.check, answer, [100, 75, 50, 25, 6, 3], 999,
                          rules=torvanel.Rules(every_tile=True, fractions=True,
                                               negative_steps=True))
        longest = max(longest, seconds)
    print(f"\nthe longest check of {len(slow)} answers of 1,000 characters made to take long: "
          f"{longest * 1e6:.0f} us")
    print("\nwhere the kits' checker is wrong (tiles 2 3 4 5 6 10, every tile once):")
    results = torvanel.check_many(
        [a for a, _, _ in WRONG], [(WRONG_TILES, target) for _, target, _ in WRONG]
    )
    for (answer, target, why), result in zip(WRONG, results):
        kit = kit_check(answer, WRONG_TILES, target)
        verdict = "valid" if result.valid else f"invalid: {result.fault}"
        print(f"  {answer} -> {target}: kit {'accepts' if kit else 'refuses'} ({why});")
        print(f"      check_many: {verdict}")
    print("  9**9**9: the kits' eval does not return (not run here); check_many: "
          + torvanel.check("9**9**9", [9, 9, 9, 1, 2, 3], 999).fault)

    os.sched_setaffinity(0, {0, 1})
    million = (answers * (1_000_000 // len(answers) + 1))[:1_000_000]
    million_puzzles = (their_puzzles * (1_000_000 // len(answers) + 1))[:1_000_000]
    valid, two_cores = rate(lambda: torvanel.check_many(million, million_puzzles).valid)
    print(f"\ntwo cores (CPUs 0 and 1): 1,000,000 answers to 1,000 draws checked in "
          f"{two_cores:.2f} s ({sum(valid):,} valid)")
    # Each answer to a draw of its own: the same tiles, the target moved.
    distinct = [(t, 100 + i % 900) for i, (t, _) in enumerate(million_puzzles)]
    _, separate = rate(lambda: torvanel.check_many(million, distinct).valid)
    print(f"  the same answers to up to 900,000 draws: {separate:.2f} s")
    _, every = rate(lambda: [r.valid for r in torvanel.check_many(million, million_puzzles)])
    print(f"  the 1,000 draws again, each verdict made a CheckResult: {every:.2f} s")
    kit_million = (kit_answers * (1_000_000 // len(kit_answers) + 1))[:1_000_000]
    kit_million_puzzles = (kit_puzzles * (1_000_000 // len(kit_answers) + 1))[:1_000_000]
    _, kits = rate(
        lambda: torvanel.check_many(kit_million, kit_million_puzzles, rules=kit_rules).valid
    )
    print(f"  1,000,000 answers of four numbers under every number and fractions: {kits:.2f} s")

    count = options.generated
    records, seconds = rate(torvanel.generate, count, exact_only=True, seed=options.seed)
    print(f"\ntwo cores: {len(records):,} labelled, solvable four-number puzzles (1-13, 24) "
          f"generated in {seconds:.2f} s")
    count = options.generated_rules
    records, seconds = rate(
        torvanel.generate,
        count,
        tiles=(4, 6),
        values=(1, 100),
        targets=(100, 999),
        rules=kit_rules,
        seed=options.seed,
    )
    print(f"  {len(records):,} of four to six numbers from 1-100, targets 100-999, every number, "
          f"fractions: {seconds:.2f} s ({seconds / len(records) * 100_000:,.0f} s per 100,000)")


if __name__ == "__main__":
    main()
