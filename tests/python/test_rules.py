"""Solving under any rules, against exact arithmetic done here on small draws, and the known
answers of the games played under them."""

import ast
import fractions
import itertools
import random

import pytest

import torvanel

Fraction = fractions.Fraction
ALL_RULES = [
    torvanel.Rules(every_tile=e, fractions=f, negative_steps=n)
    for e, f, n in itertools.product((False, True), repeat=3)
]


def reachable(tiles, rules):
    """Every value a calculation of the tiles makes under the rules, by subsets of the tiles."""
    values = {}
    indices = range(len(tiles))
    for size in range(1, len(tiles) + 1):
        for subset in itertools.combinations(indices, size):
            if size == 1:
                values[subset] = {Fraction(tiles[subset[0]])}
                continue
            made = set()
            for k in range(1, size):
                for left in itertools.combinations(subset, k):
                    right = tuple(i for i in subset if i not in left)
                    if left > right:
                        continue
                    for a in values[left]:
                        for b in values[right]:
                            made.update(combinations(a, b, rules))
            values[subset] = made
    if rules.every_tile:
        return values[tuple(indices)]
    return set().union(*values.values())


def combinations(a, b, rules):
    results = [a + b, a * b]
    if rules.negative_steps:
        results += [a - b, b - a]
    else:
        results.append(abs(a - b))
    for x, y in ((a, b), (b, a)):
        if y != 0 and (rules.fractions or (x / y).denominator == 1):
            results.append(x / y)
    return results


def best(tiles, target, rules):
    values = reachable(tiles, rules)
    if not values:
        return None, []
    distance = min(abs(v - target) for v in values)
    return distance, sorted(v for v in values if abs(v - target) == distance)


OPERATIONS = {
    "+": lambda a, b: a + b,
    "-": lambda a, b: a - b,
    "*": lambda a, b: a * b,
    "/": lambda a, b: a / b,
}


class Exact(ast.NodeVisitor):
    """The value of an expression, exactly, and the tiles it uses."""

    def __init__(self):
        self.leaves = []

    def visit_Expression(self, node):
        return self.visit(node.body)

    def visit_BinOp(self, node):
        a, b = self.visit(node.left), self.visit(node.right)
        symbol = {ast.Add: "+", ast.Sub: "-", ast.Mult: "*", ast.Div: "/"}[type(node.op)]
        return OPERATIONS[symbol](a, b)

    def visit_UnaryOp(self, node):
        assert isinstance(node.op, ast.USub)
        return -self.visit(node.operand)

    def visit_Constant(self, node):
        self.leaves.append(node.value)
        return Fraction(node.value)


def random_draws(seed, count):
    rng = random.Random(seed)
    draws = []
    for _ in range(count):
        n = rng.randint(1, 4)
        draws.append(([rng.randint(1, 13) for _ in range(n)], rng.randint(1, 60)))
    return draws


@pytest.mark.parametrize("rules", ALL_RULES, ids=repr)
def test_the_best_values_are_those_of_exact_arithmetic(rules):
    draws = random_draws(ALL_RULES.index(rules), 40)
    results = torvanel.solve_many(draws, rules=rules)
    for (tiles, target), result in zip(draws, results):
        distance, values = best(tiles, target, rules)
        assert result.distance == distance, (tiles, target)
        assert result.best_values == values, (tiles, target)
        assert result.exact == (distance == 0)
        kind = Fraction if rules.fractions else int
        assert all(type(v) is kind for v in result.best_values)
        for solution in result.solutions(distinct=True, limit=20):
            exact = Exact()
            value = exact.visit(ast.parse(solution.expression, mode="eval"))
            assert value in values, solution
            used = sorted(exact.leaves)
            if rules.every_tile:
                assert used == sorted(tiles), solution
            else:
                assert all(used.count(t) <= tiles.count(t) for t in used), solution
            assert len(solution.steps) == len(exact.leaves) - 1
            for step in solution.steps:
                a, operation, b, equals, c = step.split(" ")
                a, b, c = Fraction(a), Fraction(b), Fraction(c)
                assert equals == "=" and c == OPERATIONS[operation](a, b), step


def test_the_games_that_need_a_fraction():
    twenty_four = torvanel.Rules(every_tile=True, fractions=True)
    for tiles, expression in (([1, 3, 4, 6], "6 / (1 - 3 / 4)"), ([3, 3, 8, 8], "8 / (3 - 8 / 3)")):
        result = torvanel.solve(tiles, 24, rules=twenty_four)
        assert result.exact and result.best_value == Fraction(24)
        assert [s.expression for s in result.solutions(distinct=True)] == [expression]
        assert result.simplest.expression == expression and result.fewest_steps == 3
        whole = torvanel.solve(tiles, 24, rules=torvanel.Rules(every_tile=True))
        assert not whole.exact and type(whole.best_value) is int
    # The fraction itself as a best value, and its distance.
    result = torvanel.solve([3, 4], 0, rules=torvanel.Rules(every_tile=True, fractions=True))
    assert result.best_values == [Fraction(3, 4)] and result.distance == Fraction(3, 4)
    assert result.solutions()[0].steps == ["3 / 4 = 3/4"]


def test_a_lone_tile_under_every_tile():
    result = torvanel.solve([7], 5, rules=torvanel.Rules(every_tile=True))
    assert (result.best_value, result.distance, result.fewest_steps) == (7, 2, 0)
    assert result.simplest.steps == [] and result.simplest.expression == "7"


def test_negative_steps():
    rules = torvanel.Rules(negative_steps=True)
    result = torvanel.solve([3, 8], -5, rules=rules)
    assert result.exact and result.best_values == [-5]
    assert result.solutions()[0].expression == "3 - 8"
    assert not torvanel.solve([3, 8], -5).exact


def test_fewer_tiles_under_the_default_search_is_the_default_solver():
    # The same search whatever the number of tiles: a draw of three, and six with a target as a
    # tile, give the default rules' counts.
    result = torvanel.solve([25, 4, 3], 103)
    assert result.rules == torvanel.Rules() and result.exact
    assert result.simplest.expression == "25 * 4 + 3" and result.difficulty is not None
    assert torvanel.solve_many([([25, 4, 3], 103)])[0].solution_count == result.solution_count


def test_the_batch_under_rules_equals_one_at_a_time():
    rules = torvanel.Rules(every_tile=True, fractions=True, negative_steps=True)
    draws = random_draws(5, 30)
    for (tiles, target), many in zip(draws, torvanel.solve_many(draws, rules=rules, jobs=3)):
        one = torvanel.solve(tiles, target, rules=rules)
        assert (many.states_visited, many.solution_count, many.distinct_count) == (
            one.states_visited,
            one.solution_count,
            one.distinct_count,
        )
        assert (many.best_values, many.fewest_steps, many.simplest) == (
            one.best_values,
            one.fewest_steps,
            one.simplest,
        )
