"""The Dask recipe of doc/python.md, run as written on a local cluster of worker processes: the
same records, byte for byte, as one process for the same seed."""

import io
import json
import logging
import re

import pytest

import torvanel
from conftest import SOURCES

distributed = pytest.importorskip(
    "distributed", reason="Dask's distributed is not installed (Debian's python3-distributed)"
)
# Debian's tornado and distributed of 2022 warn of each other.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


def recipe():
    """The functions of the recipe, from the block that follows its marker in doc/python.md."""
    text = (SOURCES / "doc" / "python.md").read_text()
    block = re.search(r"<!-- recipe: dask -->\n```python\n(.*?)```", text, re.S).group(1)
    functions = {}
    exec(compile(block, "doc/python.md", "exec"), functions)  # noqa: S102 - the project's own doc
    return functions


@pytest.fixture(scope="module")
def client(tmp_path_factory):
    cluster = distributed.LocalCluster(
        n_workers=3,
        threads_per_worker=1,
        processes=True,
        dashboard_address=None,
        local_directory=str(tmp_path_factory.mktemp("dask")),
        silence_logs=logging.ERROR,
    )
    with cluster, distributed.Client(cluster) as client:
        yield client


@pytest.mark.parametrize(
    "options,arguments",
    [
        ({"exact_only": True, "min_steps": 2}, ["--exact", "--min-steps", "2"]),
        (
            {
                "tiles": (3, 5),
                "values": (1, 30),
                "targets": (10, 99),
                "rules": torvanel.Rules(every_tile=True, fractions=True, negative_steps=True),
            },
            None,
        ),
    ],
)
def test_the_cluster_writes_what_one_process_writes(cli, client, options, arguments):
    functions = recipe()
    assert len(client.scheduler_info()["workers"]) == 3
    count, seed = 230, 2**64 - 100  # chunks across the seeds' wrap
    out = io.StringIO()
    written = functions["write_records"](client, out, count, seed=seed, chunk=40, **options)
    one = "".join(functions["chunk_records"](0, count, seed, options))
    assert written == count and out.getvalue() == one
    # And the records are generate's, in the module's own process, and the terminal's.
    lines = torvanel.generate(count, seed=seed, jsonl=True, **options)
    assert one == "".join(line + "\n" for line in lines)
    assert [json.loads(line)["seed"] for line in lines] == [(seed + r) % 2**64 for r in range(count)]
    if arguments is not None:
        run = cli("--generate", str(count), "--jsonl", "--seed", str(seed), *arguments)
        assert run.stdout.decode() == one
