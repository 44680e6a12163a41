"""Labelled puzzles: reproducible by seed, kept by the filters, labelled as the solver labels them."""

import json
import re
from fractions import Fraction

import pytest

import torvanel

RULES = torvanel.Rules(every_tile=True, fractions=True)


def labels_of_the_solver(record, rules):
    result = torvanel.solve(record["nums"], record["target"], rules=rules)
    simplest = result.simplest
    return {
        "nums": result.tiles,
        "target": result.target,
        "exact": result.exact,
        "best": result.best_values,
        "distance": result.distance,
        "solutions": result.solution_count,
        "distinct": result.distinct_count,
        "steps": result.fewest_steps,
        "difficulty": result.difficulty,
        "simplest": simplest.expression,
        "simplest_steps": simplest.steps,
        "seed": record["seed"],
    }


@pytest.mark.parametrize(
    "options",
    [
        {},
        {"tiles": (3, 6), "values": (1, 100), "targets": (100, 999), "exact_only": True},
        {"large": 2, "difficulty": (20, 60), "min_steps": 3},
        {"tiles": (2, 4), "values": (1, 10), "targets": (1, 30), "rules": RULES},
        {"tiles": (2, 3), "values": (1, 9), "targets": (0, 2), "rules": RULES},
        {"rules": torvanel.Rules(negative_steps=True), "targets": (-20, 20), "exact_only": True},
        {"game": "24", "exact_only": True},
        {"game": "krypto"},
    ],
)
def test_every_record_is_labelled_as_the_solver_labels_it(options):
    records = torvanel.generate(40, seed=7, **options)
    assert len(records) == 40
    rules = options.get("rules")
    if "game" in options:
        rules = torvanel.Rules.of_game(options["game"])
    for record in records:
        assert record == labels_of_the_solver(record, rules)
    low, high = options.get("tiles", (4, 4)) if "large" not in options else (6, 6)
    low, high = {"24": (4, 4), "krypto": (5, 5)}.get(options.get("game"), (low, high))
    assert all(low <= len(r["nums"]) <= high for r in records)
    if "large" in options:
        assert all(sum(t in (25, 50, 75, 100) for t in r["nums"]) == 2 for r in records)
        assert all(101 <= r["target"] <= 999 for r in records)
    elif "game" not in options:
        low, high = options.get("values", (1, 13))
        assert all(low <= t <= high for r in records for t in r["nums"])
        low, high = options.get("targets", (24, 24))
        assert all(low <= r["target"] <= high for r in records)
    if options.get("exact_only"):
        assert all(r["exact"] for r in records)
    if "difficulty" in options:
        assert all(20 <= r["difficulty"] <= 60 for r in records)
    assert all(r["steps"] >= options.get("min_steps", 0) for r in records)
    if rules is not None and rules.fractions:
        values = [v for r in records for v in r["best"] + [r["distance"]]]
        assert all(type(v) is (int if v.denominator == 1 else Fraction) for v in values)
        assert options.get("exact_only") or any(type(v) is Fraction for v in values)


def test_the_same_seed_gives_the_same_records_whatever_the_split():
    options = {"tiles": (3, 5), "values": (1, 50), "targets": (10, 200), "exact_only": True}
    whole = torvanel.generate(60, seed=2**64 - 30, **options)
    assert whole == torvanel.generate(60, seed=2**64 - 30, jobs=1, **options)
    parts = [
        torvanel.generate(n, seed=(2**64 - 30 + start) % 2**64, jobs=3, **options)
        for start, n in ((0, 25), (25, 10), (35, 25))
    ]
    assert sum(parts, []) == whole
    assert [r["seed"] for r in whole][29:31] == [2**64 - 1, 0]
    # Without filters, the first draw of a seed: four tiles from 1 to 13, the target 24.
    first = torvanel.generate(1, seed=1)[0]
    assert (first["nums"], first["target"], first["simplest"]) == ([2, 2, 6, 1], 24, "(2 + 2) * 6")
    assert torvanel.generate(0) == []


def test_a_filter_no_draw_meets_ends_the_list():
    # No four tiles of 1 make 24 with at least five steps: the first puzzle gives up.
    assert torvanel.generate(3, values=(1, 1), min_steps=5) == []


@pytest.mark.parametrize(
    "keywords,error,message",
    [
        ({"count": -1}, ValueError, "count must be at least 0, not -1"),
        ({"tiles": 7}, ValueError, "tiles must lie from 1 to 6"),
        ({"tiles": (0, 3)}, ValueError, "tiles must lie from 1 to 6"),
        ({"tiles": (5, 3)}, ValueError, "tiles must run from low to high, not 5 to 3"),
        ({"values": (1, 2, 3)}, TypeError, "values must be an int or a (low, high) pair"),
        ({"values": "1-13"}, TypeError, "values must be an int or a (low, high) pair"),
        ({"targets": (1.5, 3)}, TypeError, "targets must be an int or a (low, high) pair"),
        ({"targets": (0, 2**63)}, ValueError, "targets must lie within 64 bits"),
        ({"large": 5}, ValueError, "large must lie from 0 to 4, not 5"),
        ({"game": "custom"}, ValueError, "game must be british, french, large-set, 24 or krypto"),
        ({"game": "chess"}, ValueError, "game must be british, french, large-set, 24 or krypto"),
        ({"game": "24", "large": 2}, ValueError, "large does not go with game='24'"),
        ({"game": "24", "tiles": 4}, ValueError, "tiles does not go with game"),
        ({"large": 2, "rules": RULES}, ValueError, "rules does not go with large"),
        ({"difficulty": (50, 101)}, ValueError, "difficulty must lie from 0 to 100"),
        ({"difficulty": (60, 50)}, ValueError, "difficulty must run from low to high"),
        ({"min_steps": -1}, ValueError, "min_steps must be at least 0"),
        ({"seed": -1}, ValueError, "seed must lie from 0 to 18446744073709551615"),
        ({"seed": 2**64}, ValueError, "seed must lie from 0 to 18446744073709551615"),
        ({"seed": "1"}, TypeError, "seed must be an int, not str"),
        ({"rules": "24"}, TypeError, "rules must be a torvanel.Rules or None"),
        ({"jobs": 0}, ValueError, "jobs must be at least 1"),
    ],
)
def test_bad_arguments(keywords, error, message):
    keywords = {"count": 2, **keywords}
    with pytest.raises(error, match=re.escape(message)):
        torvanel.generate(keywords.pop("count"), **keywords)


@pytest.mark.parametrize(
    "options,arguments",
    [
        ({}, []),
        (
            {"tiles": (3, 6), "values": (1, 100), "targets": (100, 999), "exact_only": True},
            ["--tiles", "3-6", "--values", "1-100", "--targets", "100-999", "--exact"],
        ),
        ({"difficulty": (30, 50), "min_steps": 3}, ["--difficulty", "30-50", "--min-steps", "3"]),
        ({"game": "24", "exact_only": True}, ["--game", "24", "--exact"]),
        ({"large": 3}, ["--large", "3"]),
        ({"game": "french", "difficulty": (40, 60)}, ["--game", "french", "--difficulty", "40-60"]),
    ],
)
def test_the_records_are_the_terminals(cli, options, arguments):
    seed = 2026
    run = cli("--generate", "50", "--jsonl", "--seed", str(seed), *arguments)
    assert run.returncode == 0, run.stderr
    lines = run.stdout.decode().splitlines()
    assert torvanel.generate(50, seed=seed, jsonl=True, **options) == lines
    assert torvanel.generate(50, seed=seed, **options) == [json.loads(line) for line in lines]
