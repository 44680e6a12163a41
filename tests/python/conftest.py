"""What the module's tests share: the terminal they compare it with, run in English."""

import os
import pathlib
import subprocess

import pytest

SOURCES = pathlib.Path(os.environ.get("TORVANEL_SOURCES", pathlib.Path(__file__).parents[2]))
CLI = os.environ.get("TORVANEL_CLI", str(SOURCES / "build" / "dev" / "torvanel-cli"))

# Standard draws and odd ones: repeated tiles, ones, zeros, negatives, the 64-bit limits, a target
# that is a tile, one beyond reach.
PUZZLES = [
    ([100, 75, 50, 25, 6, 3], 450),
    ([25, 50, 75, 100, 3, 6], 952),
    ([1, 2, 3, 4, 5, 6], 1000),
    ([100, 75, 50, 25, 6, 3], 75),
    ([1, 1, 1, 1, 1, 1], 999),
    ([0, 0, 0, 0, 0, 0], 5),
    ([-3, 6, -2, 5, 7, 0], 20),
    ([9223372036854775807, 2, 3, 1, 1, 1], -9223372036854775808),
    ([3, 3, 8, 8, 1, 1], 24),
    ([10, 9, 7, 7, 2, 1], 811),
    ([50, 100, 4, 8, 1, 10], 101),
]


def terminal(*arguments, input=None):
    """torvanel-cli's standard output, in English; its error output on failure."""
    environment = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
    environment["LANGUAGE"] = "en"
    run = subprocess.run(
        [CLI, *arguments],
        input=input,
        capture_output=True,
        env=environment,
        timeout=300,
        check=False,
    )
    return run


@pytest.fixture(scope="session")
def cli():
    if not os.access(CLI, os.X_OK):
        pytest.fail(f"no torvanel-cli at {CLI} (TORVANEL_CLI)")
    return terminal
