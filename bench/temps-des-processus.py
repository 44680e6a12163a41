#!/usr/bin/env python3
"""Whole-process times of torvanel-cli beside the floor of visiting states, as tables.

Each row times torvanel-cli (and, with --baseline, another torvanel-cli) and the values-only walk
(values-walk.cpp, built here with g++ -O2 -std=c++17) on one draw, in alternating runs pinned to
one processor; a run's time is the processor time the kernel accounts to the finished process
(user + system), and each figure is the median of the runs.

The other programs' figures the issue gives are printed beside ours as targets: they cannot be
run here. They were measured on another machine, so they are also given as estimated for this
one: scaled by this machine's speed against that one's, which the values-only walk on
25 50 75 100 3 6 -> 952 gives. There, 952 took 2 ms, 0.37-0.41 times the walk, so the walk
took about 5.1 ms; here, the walk on 952 runs in each row's alternation too, since this
machine's speed drifts with its load, and an other program's figure times (that row's walk on
952 / 5.1 ms) is the estimate. For counting alone the issue gives
figures for two draws (about 1 ms) and, for 1 1 2 2 3 3 -> 999, only that ours was 1.2 to 1.7
times the other's: with --baseline, the estimate there is the baseline's time / 1.7 to / 1.2.

Then, from the benchmark (build/dev/bench/torvanel_bench), the game's check beside its hint on
every draw, and the listing of a keep-heavy draw as a process beside the same listing in the
benchmark.

usage: bench/temps-des-processus.py [--runs N] [--cpu K] [--cli PATH] [--baseline PATH]
                                    [--walk SOURCE] [--bench PATH]
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (draw, the fastest other program's --distinct time in ms on the machine, or None)
DISTINCTS = [
    ("25 50 75 100 3 6 952", 7),
    ("100 75 50 25 10 9 101", 9),
    ("7 7 7 7 7 7 100", 1),
    ("100 8 8 4 2 2 100", 6),
    ("2 2 2 4 4 4 2", 4),
    ("2 2 2 2 2 2 4", 1),
]
# Counting alone: the fastest other's time, or None where the issue says only that ours was 1.2
# to 1.7 times it.
COMPTES = [("7 7 7 7 7 7 100", 1), ("2 2 2 2 2 2 4", 1), ("1 1 2 2 3 3 999", None)]
# The walk's time on the machine on this draw, which scales its figures to this one.
ECHELLE = ("25 50 75 100 3 6 952", 5.1)
LISTAGE = ("100 8 8 4 2 2 100", "listing/100-8-8")


def temps(commande):
    """The processor time in ms of one run of the command, its output thrown away.

    The run inherits this script's processor (main pins it): a function run in the child before
    the command, as preexec_fn is, makes Python fork its whole self, and the child's copying of
    the pages they share, about 3 ms of processor time per run here, would count as the
    command's. Without one the child is made by vfork and costs the command nothing."""
    with open(os.devnull, "wb") as neant:
        processus = subprocess.Popen(commande, stdout=neant, stderr=neant)
        _, statut, usage = os.wait4(processus.pid, 0)
    if statut != 0:
        sys.exit(f"temps-des-processus: {' '.join(commande)} failed ({statut})")
    return (usage.ru_utime + usage.ru_stime) * 1000


def medianes(commandes, runs):
    """The median time of each command over alternating runs, after one run of each first."""
    for commande in commandes:
        temps(commande)
    mesures = [[] for _ in commandes]
    for _ in range(runs):
        for k, commande in enumerate(commandes):
            mesures[k].append(temps(commande))
    return [statistics.median(m) for m in mesures]


def banc(chemin, filtre, cpu):
    """The benchmark's real time per iteration, in ms, of every case the filter matches."""
    epingle = ["taskset", "-c", str(cpu)] if cpu is not None and shutil.which("taskset") else []
    sortie = subprocess.run(
        epingle + [chemin, f"--benchmark_filter={filtre}", "--benchmark_format=json",
                   "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    facteurs = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}
    return {b["run_name"]: b["real_time"] * facteurs[b["time_unit"]]
            for b in json.loads(sortie)["benchmarks"] if b.get("aggregate_name") == "median"}


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--runs", type=int, default=31, help="alternating runs per row")
    arguments.add_argument("--cpu", type=int, default=0, help="the processor to pin runs to")
    arguments.add_argument("--cli", default=os.path.join(RACINE, "build/dev/torvanel-cli"))
    arguments.add_argument("--baseline", help="another torvanel-cli to time beside it")
    arguments.add_argument("--walk", default=os.path.join(RACINE, "../shared/bench/values-walk.cpp"),
                           help="the values-only walk's source")
    arguments.add_argument("--bench", default=os.path.join(RACINE, "build/dev/bench/torvanel_bench"))
    options = arguments.parse_args()

    if not os.path.exists(options.walk):
        sys.exit(f"temps-des-processus: no values-only walk at {options.walk}; give --walk SOURCE")
    dossier = tempfile.mkdtemp()
    marche = os.path.join(dossier, "values-walk")
    subprocess.run(["g++", "-O2", "-std=c++17", "-o", marche, options.walk], check=True)
    autres = [options.baseline] if options.baseline else []
    if options.cpu is not None:
        os.sched_setaffinity(0, {options.cpu})  # and every run with it, see temps

    def ligne(cellules):
        print("| " + " | ".join(cellules) + " |")

    def entete(colonnes):
        ligne(colonnes)
        ligne(["---"] * len(colonnes))

    print(f"Medians of {options.runs} alternating runs on processor {options.cpu}, ms of "
          "processor time per process.\n")
    entete(["draw", "--distinct"] + ["baseline"] * len(autres) +
           ["values walk", "ratio to the walk", "fastest other (issue)", "ratio to it",
            "fastest other here (est.)", "ratio to it"])
    etalon = [marche] + ECHELLE[0].split()
    echelles = []

    def mesurer(commandes):
        """The medians of the commands, and this machine's scale during their runs."""
        t = medianes(commandes + [etalon], options.runs)
        echelles.append(t[-1] / ECHELLE[1])
        return t[:-1], echelles[-1]

    for tirage, autre in DISTINCTS:
        valeurs = tirage.split()
        commandes = [[options.cli, "--distinct"] + valeurs] + \
                    [[b, "--distinct"] + valeurs for b in autres] + [[marche] + valeurs]
        t, echelle = mesurer(commandes)
        ici = autre * echelle
        ligne([tirage, f"{t[0]:.2f}"] + [f"{x:.2f}" for x in t[1:-1]] +
              [f"{t[-1]:.2f}", f"{t[0] / t[-1]:.2f}", f"{autre}", f"{t[0] / autre:.2f}",
               f"{ici:.2f}", f"{t[0] / ici:.2f}"])
    print(f"\n(this machine against the issue's: the walk on {ECHELLE[0]} takes "
          f"{min(echelles) * ECHELLE[1]:.2f} to {max(echelles) * ECHELLE[1]:.2f} ms here, "
          f"{ECHELLE[1]} there: a scale of {min(echelles):.2f} to {max(echelles):.2f})\n")
    entete(["draw", "--max 0"] + ["baseline"] * len(autres) +
           ["values walk", "ratio to the walk", "fastest other here (est.)", "ratio to it"])
    for tirage, autre in COMPTES:
        valeurs = tirage.split()
        commandes = [[options.cli, "--max", "0"] + valeurs] + \
                    [[b, "--max", "0"] + valeurs for b in autres] + [[marche] + valeurs]
        t, echelle = mesurer(commandes)
        if autre is not None:
            estimation = [f"{autre * echelle:.2f}", f"{t[0] / (autre * echelle):.2f}"]
        elif autres:
            bas, haut = t[1] / 1.7, t[1] / 1.2
            estimation = [f"{bas:.2f}-{haut:.2f}", f"{t[0] / haut:.2f}-{t[0] / bas:.2f}"]
        else:
            estimation = ["(needs --baseline)", ""]
        ligne([tirage, f"{t[0]:.2f}"] + [f"{x:.2f}" for x in t[1:-1]] +
              [f"{t[-1]:.2f}", f"{t[0] / t[-1]:.2f}"] + estimation)

    if not os.path.exists(options.bench):
        print(f"\n(no benchmark at {options.bench}: the check and listing tables are left out)")
        return
    print("\nThe game's check beside its hint, benchmark medians in ms:\n")
    jeux = banc(options.bench, "^(check|hint)/", options.cpu)
    entete(["draw", "check", "hint", "check / hint"])
    for nom in sorted(n for n in jeux if n.startswith("check/")):
        indice = jeux.get("hint/" + nom[len("check/"):])
        ligne([nom[len("check/"):], f"{jeux[nom]:.3f}", f"{indice:.3f}", f"{jeux[nom] / indice:.2f}"])

    tirage, cas = LISTAGE
    processus = medianes([[options.cli] + tirage.split()], options.runs)[0]
    dedans = banc(options.bench, f"^{cas}$", options.cpu)[cas]
    print(f"\nThe listing of {tirage}: {processus:.2f} ms as a process, {dedans:.2f} ms in the "
          f"benchmark ({cas}), a ratio of {processus / dedans:.2f}.")
    shutil.rmtree(dossier)


if __name__ == "__main__":
    main()
