#!/usr/bin/env python3
"""bench/table.py over small result folders: a figure held to a goal in
another unit fails the table, and a goal no figure reached is listed as
missing."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

TABLE = pathlib.Path(__file__).resolve().parents[2] / "bench" / "table.py"


def gbench(name, real_time_ms, **counters):
    return json.dumps({"benchmarks": [dict(name=name, run_name=name, run_type="iteration", iterations=10,
                                           real_time=real_time_ms, cpu_time=real_time_ms, time_unit="ms",
                                           **counters)]})


def table(goals, files):
    """table.py's exit status and output over GOALS and a results folder holding FILES (one round each)."""
    with tempfile.TemporaryDirectory() as d:
        folder = pathlib.Path(d)
        (folder / "goals.txt").write_text(goals)
        results = folder / "results"
        results.mkdir()
        for stem, text in files.items():
            (results / stem).write_text(text)
            (results / (stem.rsplit(".", 1)[0] + ".status")).write_text("0\n")
        done = subprocess.run([sys.executable, str(TABLE), str(folder / "goals.txt"), str(results)],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class TestTable(unittest.TestCase):
    def test_units_against_goals(self):
        cases = [
            # name, goals, result files, exit status, words the table must show
            ("a time held to a time", "BM_Draw | 10 | ms\n", {"now.bench_a.1.json": gbench("BM_Draw", 4)},
             0, ["met"]),
            ("a time in another scale", "BM_Draw | 3000 | us\n", {"now.bench_a.1.json": gbench("BM_Draw", 4)},
             0, ["NOT MET"]),
            ("a counter of things held to a count", "BM_Draw allocs | 1 | count\nBM_Draw | 10 | ms\n",
             {"now.bench_a.1.json": gbench("BM_Draw", 4, allocs=0)}, 0, ["met"]),
            ("a counter of things held to a time", "BM_Draw allocs | 1 | ms\nBM_Draw | 10 | ms\n",
             {"now.bench_a.1.json": gbench("BM_Draw", 4, allocs=0)}, 1, ["WRONG UNIT", "its goal in ms"]),
            ("a size held to a time", "import reports=10 peak_kb | 100 | ms\n",
             {"now.bench_b.1.txt": "import reports=10 peak_kb=50\n"}, 1, ["WRONG UNIT", "KiB, its goal in ms"]),
            ("a time held to a size", "BM_Draw | 10 | MiB\n", {"now.bench_a.1.json": gbench("BM_Draw", 4)},
             1, ["WRONG UNIT"]),
        ]
        for name, goals, files, status, words in cases:
            with self.subTest(name):
                code, out = table(goals, files)
                self.assertEqual(code, status, out)
                for w in words:
                    self.assertIn(w, out)
                self.assertNotIn("MISSING", out)

    def test_a_goal_without_its_figure_is_missing(self):
        goals = "BM_Draw | 10 | ms\nBM_Gone/\\S* | 5 | ms\nBM_Draw | 1 | ms\nimport rows=3 wall_ms | 100 | ms\n"
        code, out = table(goals, {"now.bench_a.1.json": gbench("BM_Draw", 4),
                                  "now.bench_b.1.txt": "import rows=3 copy_ms=2\n"})
        self.assertEqual(code, 0, out)
        missing = [line.split("  ")[1] for line in out.splitlines() if line.rstrip().endswith("MISSING")]
        # The second BM_Draw row is never the first to match: no figure reaches it.
        self.assertEqual(missing, ["BM_Gone/\\S*", "BM_Draw", "import rows=3 wall_ms"], out)
        self.assertIn("3 goals with no figure", out)


if __name__ == "__main__":
    unittest.main()
