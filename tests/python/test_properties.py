"""Random text to check and random values to solve, seeded: no crash, no hang, and every valid
answer's value is what exact arithmetic makes of its text."""

import ast
import fractions
import random
import re

import torvanel

TILES = [25, 50, 75, 100, 3, 6]
TARGET = 952
TOKENS = (
    [str(t) for t in TILES] * 4
    + ["7", "0", "1", "-3", "2.5", "1e3", "0x10", "99999999999999999999999"]
    + list("+-*/x×÷−()()=;^%.,") * 2
    + ["**", "//", " ", "  ", "\n", "\t", "\u00a0", "\udcff", "\x00", "é", "１", "✕", "__import__"]
)


def random_text(rng):
    if rng.random() < 0.1:
        return "".join(chr(rng.randrange(0x110000)) for _ in range(rng.randrange(12)))
    return "".join(rng.choice(TOKENS) for _ in range(rng.randrange(1, 16)))


class Exact(ast.NodeVisitor):
    """The value of an expression of + - * / and parentheses over whole numbers, exactly."""

    OPERATIONS = {
        ast.Add: lambda a, b: a + b,
        ast.Sub: lambda a, b: a - b,
        ast.Mult: lambda a, b: a * b,
        ast.Div: lambda a, b: a / b,
    }

    def visit_Expression(self, node):
        return self.visit(node.body)

    def visit_BinOp(self, node):
        return self.OPERATIONS[type(node.op)](self.visit(node.left), self.visit(node.right))

    def visit_UnaryOp(self, node):
        assert isinstance(node.op, ast.USub)
        return -self.visit(node.operand)

    def visit_Constant(self, node):
        return fractions.Fraction(node.value)


def exact_value(answer):
    text = answer.replace("x", "*").replace("×", "*").replace("÷", "/").replace("−", "-")
    text = re.sub(r"(?<![0-9])0+([0-9])", r"\1", text)  # 03 is 3, as Python writes it
    return Exact().visit(ast.parse(text.strip(), mode="eval"))


def test_random_text_to_check():
    rng = random.Random(33)
    answers = [random_text(rng) for _ in range(20_000)]
    results = torvanel.check_many(answers, [(TILES, TARGET)] * len(answers), jobs=4)
    valid = 0
    for answer, result in zip(answers, results):
        if result.valid:
            valid += 1
            assert result.fault is None and result.position is None
            assert result.distance == abs(result.value - TARGET)
            if "=" not in answer and "\n" not in answer:
                assert exact_value(answer) == result.value, answer
        else:
            assert result.value is None and result.score == 0
            assert result.fault and result.fault_kind
            assert 1 <= result.position <= len(answer) + 1
    assert valid > 100  # the text is random enough to be read, not only refused
    for answer in answers[:2000]:
        single = torvanel.check(answer, TILES, TARGET)
        assert single.valid == results[answers.index(answer)].valid


def test_random_values_to_solve():
    rng = random.Random(31)
    ranges = [(1, 10), (1, 100), (0, 3), (-10, 10), (-(2**63), 2**63 - 1), (2**62, 2**63 - 1)]
    puzzles = []
    for _ in range(60):
        low, high = rng.choice(ranges)
        tiles = [rng.randint(low, high) for _ in range(6)]
        low, high = rng.choice(ranges)
        puzzles.append((tiles, rng.randint(low, high)))
    results = torvanel.solve_many(puzzles)
    for (tiles, target), result in zip(puzzles, results):
        assert result.tiles == tiles and result.target == target
        assert result.solution_count >= 1
        assert result.distance == min(abs(v - target) for v in result.best_values)
        assert 0 <= result.difficulty <= 100
        for solution in result.solutions(limit=3):
            check = torvanel.check(solution.expression, tiles, target)
            assert check.valid and check.value in result.best_values, solution


def test_random_values_to_solve_under_random_rules():
    rng = random.Random(35)
    ranges = [(1, 13), (0, 3), (-10, 10), (-(2**63), 2**63 - 1), (2**62, 2**63 - 1)]
    for _ in range(40):
        rules = torvanel.Rules(
            every_tile=rng.random() < 0.5,
            fractions=rng.random() < 0.5,
            negative_steps=rng.random() < 0.5,
        )
        low, high = rng.choice(ranges)
        tiles = [rng.randint(low, high) for _ in range(rng.randint(1, 4))]
        target = rng.randint(*rng.choice(ranges))
        result = torvanel.solve(tiles, target, rules=rules)
        assert result.tiles == tiles and result.rules == rules
        if result.solution_count == 0:
            assert result.best_value is None and result.simplest is None
            continue
        assert result.distance == min(abs(v - target) for v in result.best_values)
        for solution in result.solutions(limit=3) + [result.simplest]:
            text = solution.expression
            assert exact_value(text) in result.best_values, (tiles, target, rules, text)


def test_random_text_to_check_under_rules():
    rng = random.Random(37)
    answers = [random_text(rng) for _ in range(20_000)]
    # Answers that use every tile, to be read whole more often than refused at once.
    for _ in range(5_000):
        parts = []
        for tile in rng.sample([str(t) for t in TILES], 6):
            parts += [tile, rng.choice(["+", "-", "*", "/", " / ", " - ", rng.choice(TOKENS)])]
        answers.append("".join(parts[:-1]))
    for rules in (
        torvanel.Rules(every_tile=True, fractions=True),
        torvanel.Rules(fractions=True, negative_steps=True),
        torvanel.Rules(every_tile=True, negative_steps=True),
    ):
        results = torvanel.check_many(answers, [(TILES, TARGET)] * len(answers), rules=rules)
        valid = 0
        for answer, result in zip(answers, results):
            if not result.valid:
                assert result.value is None and result.score == 0 and result.fault
                assert 1 <= result.position <= len(answer) + 1
                continue
            valid += 1
            assert result.distance == abs(result.value - TARGET)
            if "=" not in answer and "\n" not in answer:
                assert exact_value(answer) == result.value, (answer, rules)
        assert valid > 50, rules
