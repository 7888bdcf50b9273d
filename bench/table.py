#!/usr/bin/env python3
"""Prints the figures bench/run collected, each beside its goal.

Usage: table.py GOALS RESULTS

RESULTS holds, per run of a program, SIDE.PROGRAM.ROUND.json (a Google
Benchmark program's --benchmark_out) or SIDE.PROGRAM.ROUND.txt (what any other
program printed), and SIDE.PROGRAM.ROUND.status (its exit status); SIDE is
"now" or "before". A figure's value is the median over the rounds.

The other programs print lines of the form `LABEL... key=value ...`: the
figures are the key=value pairs with a number from the first key that ends in
a unit (_ms, _us, _kb, _mb, ratio) on, each named `LABEL key`.

A figure whose unit is not of its goal's kind (a size held to a time, a
counter with no unit to anything but a count) is a failure; a goal no figure
of the run reached is listed as missing.
"""
import json
import pathlib
import re
import statistics
import sys

SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0, "KiB": 1024.0, "MiB": 1024.0 ** 2, "x": 1.0, "count": 1.0}
KIND = {"ns": "time", "us": "time", "ms": "time", "s": "time", "KiB": "size", "MiB": "size", "x": "x", "count": "count"}
KEY_UNITS = [("_ns", "ns"), ("_us", "us"), ("_ms", "ms"), ("_s", "s"), ("_kb", "KiB"), ("_mb", "MiB"), ("ratio", "x")]
# What a Google Benchmark run reports besides its counters.
# What Google Benchmark adds to a name for a benchmark's own options.
GB_OPTIONS = re.compile(r"/(repeats|iterations|min_time|min_warmup_time|threads|real_time|manual_time|process_time)(:\S+)?")
GB_FIELDS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
             "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
             "aggregate_unit", "error_occurred", "error_message", "label"}


def read_goals(path):
    goals = []
    for number, line in enumerate(pathlib.Path(path).read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [f.strip() for f in line.rsplit("|", 2)]  # a pattern may hold "|"
        if len(fields) != 3 or fields[2] not in SCALE:
            sys.exit(f"{path}:{number}: expected 'pattern | goal | unit' with a unit of {', '.join(SCALE)}")
        at_least = fields[1].startswith(">=")
        goals.append((re.compile(fields[0]), float(fields[1].lstrip(">= ")), fields[2], at_least))
    return goals


def key_unit(key):
    lower = key.lower()
    for suffix, unit in KEY_UNITS:
        if lower.endswith(suffix):
            return unit
    return None


def gbench_figures(path):
    """(name, value, unit) of every run in a Google Benchmark JSON file, and its errors."""
    try:
        data = json.loads(path.read_text())
    except ValueError:  # a program that stopped half-way leaves its file cut short
        return [], [f"{path.name} cannot be read"]
    runs = data.get("benchmarks", [])
    # A benchmark that repeats itself reports its median.
    medians = {GB_OPTIONS.sub("", r["run_name"]) for r in runs if r.get("aggregate_name") == "median"}
    figures, errors = [], []
    for r in runs:
        name = GB_OPTIONS.sub("", r.get("run_name", r["name"]))
        if name in medians and r.get("aggregate_name") != "median":
            continue
        if r.get("error_occurred"):
            errors.append(f"{name}: {r.get('error_message', 'error')}")
            continue
        figures.append((name, r["real_time"], r["time_unit"]))
        for key, value in r.items():
            if key not in GB_FIELDS and isinstance(value, (int, float)):
                figures.append((f"{name} {key}", value, key_unit(key)))
    return figures, errors


def line_figures(path):
    figures = []
    for line in path.read_text(errors="replace").splitlines():
        label, started = [], False
        for token in line.split():
            key, eq, value = token.partition("=")
            try:
                number = float(value) if eq else None
            except ValueError:
                number = None
            if number is not None and (started or key_unit(key)):
                started = True
                figures.append((" ".join(label + [key]), number, key_unit(key)))
            elif not started:
                label.append(token)
    return figures


def collect(results):
    """{side: {program: {figure: [(value, unit), ...]}}}, the order figures came in, and the failures."""
    values, order, failures = {}, {}, []
    # Ours first, so that the figures come in the order our programs print them.
    for status in sorted(results.glob("*.status"), key=lambda p: (not p.name.startswith("now."), p.name)):
        side, program, _ = status.name[: -len(".status")].split(".", 2)
        stem = str(status)[: -len(".status")]
        code = status.read_text().strip()
        if code != "0":
            log = pathlib.Path(stem + ".log")
            tail = log.read_text(errors="replace").strip().splitlines()[-3:] if log.exists() else []
            failures.append(f"{side} {program}: exited with {code}" + "".join(f"\n    {t}" for t in tail))
        gb, text = pathlib.Path(stem + ".json"), pathlib.Path(stem + ".txt")
        figures, errors = gbench_figures(gb) if gb.exists() and gb.stat().st_size else ([], [])
        if text.exists():
            figures += line_figures(text)
        failures += [f"{side} {program}: {e}" for e in errors]
        per_program = values.setdefault(side, {}).setdefault(program, {})
        names = order.setdefault(program, [])
        for name, value, unit in figures:
            per_program.setdefault(name, []).append((value, unit))
            if name not in names:
                names.append(name)
    return values, order, sorted(set(failures))


def goal_of(goals, name):
    """The first goal row whose pattern matches `name`: (row index, goal, unit, at least)."""
    for row, (pattern, goal, unit, at_least) in enumerate(goals):
        if pattern.fullmatch(name):
            return row, goal, unit, at_least
    return None


def goal_text(goal):
    """A goal row or goal_of's answer as the table shows it."""
    _, limit, unit, at_least = goal
    return f"{'>=' if at_least else '<'} {number(limit)} {unit}"


def unit_fits(unit, wanted):
    """Whether a figure in `unit` (None: a counter with no unit in its name) can be held to a goal in `wanted`."""
    if unit is None:
        return wanted == "count"
    return KIND.get(unit) == KIND.get(wanted)


def in_unit(value, unit, wanted):
    if unit == wanted or unit is None or wanted is None:
        return value
    if KIND.get(unit) != KIND.get(wanted):
        return value
    return value * SCALE[unit] / SCALE[wanted]


def readable_unit(samples):
    """The unit a figure without a goal reads best in: its median between 1 and 1000 where it can."""
    value, unit = samples[len(samples) // 2]
    kind = KIND.get(unit)
    choices = [u for u in SCALE if KIND[u] == kind] if kind in ("time", "size") else [unit]
    fitting = [u for u in choices if in_unit(value, unit, u) >= 1]
    return min(fitting, key=lambda u: in_unit(value, unit, u)) if fitting else unit


def number(value):
    return f"{value:.3g}" if abs(value) < 1000 else f"{value:,.0f}"


def summary(samples, unit):
    values = sorted(in_unit(v, u, unit) for v, u in samples)
    median = statistics.median(values)
    text = f"{number(median)} {unit or ''}".strip()
    if len(values) > 1:
        text += f" ({number(values[0])}-{number(values[-1])})"
    return median, text


def main():
    goals = read_goals(sys.argv[1])
    values, order, failures = collect(pathlib.Path(sys.argv[2]))
    now, before = values.get("now", {}), values.get("before", {})
    rows, goals_reached = [], set()
    for program in sorted(order):
        rows.append((program, "", "", "", ""))
        for name in order[program]:
            goal = goal_of(goals, name)
            samples = now.get(program, {}).get(name)
            first_unit = (samples or before.get(program, {}).get(name))[0][1]
            # Counters and printed values without a unit or a goal are context, not figures.
            if goal is None and first_unit is None:
                continue
            if goal:
                goals_reached.add(goal[0])
            # A figure held to a goal in another unit would be compared as a bare number.
            wrong = sorted({u or "none" for _, u in samples or [] if goal and not unit_fits(u, goal[2])})
            if wrong:
                failures.append(f"now {program}: {name} is in {', '.join(wrong)}, its goal in {goal[2]}")
                rows.append(("  " + name, "", summary(samples, readable_unit(samples))[1], goal_text(goal), "WRONG UNIT"))
                continue
            unit = goal[2] if goal else readable_unit(samples or before[program][name])
            old = summary(before[program][name], unit)[1] if name in before.get(program, {}) else ""
            if not samples:
                rows.append(("  " + name, old, "missing", goal_text(goal) if goal else "", "MISSING" if goal else ""))
                continue
            median, text = summary(samples, unit)
            if goal:
                _, limit, _, at_least = goal
                met = median >= limit if at_least else median < limit
                rows.append(("  " + name, old, text, goal_text(goal), "met" if met else "NOT MET"))
            else:
                rows.append(("  " + name, old, text, "no goal", ""))
    # A goal no figure of this run reached: its benchmark printed nothing under that name.
    unmatched = [g for row, g in enumerate(goals) if row not in goals_reached]
    if unmatched:
        rows.append(("goals with no figure", "", "", "", ""))
        for g in unmatched:
            rows.append(("  " + g[0].pattern, "", "missing", goal_text(g), "MISSING"))
    headers = ("Figure", "Before", "Now (min-max)", "Goal", "")
    if not before:
        headers, rows = headers[:1] + headers[2:], [r[:1] + r[2:] for r in rows]
    widths = [max(len(r[i]) for r in rows + [headers]) for i in range(len(headers))]
    for r in [headers] + rows:
        print("  ".join(cell.ljust(w) for cell, w in zip(r, widths)).rstrip())
    missed = sum(1 for r in rows if r[-1] == "NOT MET")
    missing = sum(1 for r in rows if r[-1] == "MISSING")
    print(f"\n{sum(1 for r in rows if r[-1] in ('met', 'NOT MET'))} figures with a goal, {missed} not met, "
          f"{missing} goals with no figure.")
    if failures:
        print("\nFailures:")
        for f in failures:
            print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
