#!/usr/bin/env python3
"""Runs every test program whole and shuffled once for each seed of a range, as ctest's
<program>.wholeAndShuffled does for one seed, and says which seeds fail.

    scripts/seedSweep.py [--build build/dev] [--seeds 1-100] [-j 4] [-R regex]

The programs, their working folders and their environment come from ctest, so the sweep runs them
exactly as the suite does. A failing run's output is kept in <build>/seedSweep/.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import time


def whole_runs(build, regex):
    command = ["ctest", "--test-dir", str(build), "-L", "whole", "--show-only=json-v1"]
    if regex:
        command += ["-R", regex]
    listing = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    for test in listing["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(os.environ)
        for entry in properties.get("ENVIRONMENT", []):
            name, _, value = entry.partition("=")
            environment[name] = value
        # The program is the first word after the shell's script, which passes it the seed.
        command = test["command"]
        program = command[command.index("-c") + 2]
        yield test["name"].removesuffix(".wholeAndShuffled"), program, \
            properties.get("WORKING_DIRECTORY", str(build)), environment


def run_once(program, workdir, environment, seed, logs):
    name = pathlib.Path(program).name
    started = time.monotonic()
    result = subprocess.run([program, "--gtest_shuffle", f"--gtest_random_seed={seed}"],
                            cwd=workdir, env=environment, capture_output=True, text=True)
    seconds = time.monotonic() - started
    if result.returncode != 0:
        (logs / f"{name}-{seed}.log").write_text(result.stdout + result.stderr)
    return name, seed, result.returncode == 0, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/dev", type=pathlib.Path)
    parser.add_argument("--seeds", default="1-100", help="first-last")
    parser.add_argument("-j", "--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("-R", "--regex", help="only the test programs whose name matches")
    args = parser.parse_args()
    first, _, last = args.seeds.partition("-")
    seeds = range(int(first), int(last or first) + 1)
    logs = args.build / "seedSweep"
    logs.mkdir(parents=True, exist_ok=True)

    programs = list(whole_runs(args.build, args.regex))
    if not programs:
        sys.exit(f"no test program in {args.build} (built with TORVELIN_WHOLE_RUNS?)")
    failures = {}
    seconds = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(run_once, program, workdir, environment, seed, logs)
                for _, program, workdir, environment in programs for seed in seeds]
        for run in concurrent.futures.as_completed(runs):
            name, seed, passed, took = run.result()
            seconds.setdefault(name, []).append(took)
            if not passed:
                failures.setdefault(name, []).append(seed)
                print(f"FAILED {name} --gtest_shuffle --gtest_random_seed={seed}", flush=True)

    print(f"\nseeds {seeds.start} to {seeds.stop - 1}, {args.jobs} at a time:")
    for name, _, workdir, _ in programs:
        failed = sorted(failures.get(name, []))
        took = seconds[name]
        print(f"  {name:32} {len(seeds) - len(failed):3}/{len(seeds)} pass, "
              f"{sum(took) / len(took):6.1f} s a run"
              + (f", failing seeds {' '.join(map(str, failed))} (from {workdir})" if failed else ""))
    if failures:
        print(f"outputs of the failing runs: {logs}/")
        sys.exit(1)


if __name__ == "__main__":
    main()
