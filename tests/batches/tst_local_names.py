#!/usr/bin/env python3
"""tools/local_names over small targets: names two sources keep to themselves
are found with both files, a source's own name that hides a header's of the
target and a `using namespace` outside a function are found, and overloads
that are meant, members and names of other namespaces are left alone."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "local_names" / "local_names.py"


def check(files):
    """The check's exit status and output over FILES (name: text) as one target's sources; headers
    (.h) are only included."""
    with tempfile.TemporaryDirectory() as d:
        folder = pathlib.Path(d)
        for name, text in files.items():
            (folder / name).write_text(text)
        sources = [str(folder / name) for name in files if name.endswith(".cpp")]
        done = subprocess.run([sys.executable, str(CHECK), "--sources"] + sources, capture_output=True, text=True)
        return done.returncode, done.stdout


class TestLocalNames(unittest.TestCase):
    def test_clashes_found(self):
        cases = [
            # name, sources, clashes, words the output must hold
            ("constants of two windows",
             {"a.cpp": "namespace sv {\nnamespace {\nconstexpr int kRow = 14;\n}\n}\n",
              "b.cpp": "namespace sv {\nconstexpr int kRow = 12;\n}\n"},
             1, ["sv::kRow", "a.cpp:3", "b.cpp:2"]),
            ("helpers that become overloads",
             {"a.cpp": "namespace {\nvoid draw(int x) { if (x) { return; } }\n}\n",
              "b.cpp": "static void draw(const char* s, double y) {}\n"},
             1, ["draw", "a.cpp:2 (function)", "b.cpp:1 (function)"]),
            ("types, enumerators and a lambda's name",
             {"a.cpp": "namespace {\nstruct Row { int x; };\nenum { kLeft, kRight = 2 };\n"
                       "const auto pick = [](int v) { return v; };\n}\n",
              "b.cpp": "namespace {\nclass Row final : public Base {\n void f();\n};\nenum Side { kRight };\n"
                       "int pick(int);\n}\n"},
             3, ["Row", "kRight", "pick"]),
            ("after a raw string, a branch and a template",
             {"a.cpp": '#if X\nvoid f() {\n#else\nvoid f() {\n#endif\n}\n'
                       'namespace {\nconst char* const kText = R"(}{)";\n'
                       "template <typename T, int N = (3 > 2)>\nT twice(T v) { return v; }\n}\n",
              "b.cpp": "namespace {\nconst char* const kText = \"b\";\nint twice(int v) { return v; }\n}\n"},
             2, ["kText", "twice"]),
            ("after an operator's body, and an aligned type",
             {"a.cpp": "namespace {\nbool operator<(const A& a, const A& b) { return a.x < b.x; }\n"
                       "int helper() { return 0; }\nstruct alignas(8) Row { int x; };\n}\n",
              "b.cpp": "namespace {\nint helper(int);\n[[maybe_unused]] struct Row { int x; };\n}\n"},
             2, ["helper", "a.cpp:3 (function)", "Row", "a.cpp:4 (type)", "b.cpp:3 (type)"]),
            ("a header's name hidden from another source",
             {"labels.h": "namespace sv {\nQStringView vor_label(const QString& name);\n}\n",
              "a.cpp": "namespace sv {\nnamespace {\nQString vor_label(const QString& n) { return n; }\n}\n}\n",
              "b.cpp": '#include "labels.h"\nnamespace sv {\nvoid f() { vor_label(x); }\n}\n'},
             1, ["sv::vor_label", "a.cpp:3", "labels.h:2"]),
            ("a using-directive outside a function",
             {"a.cpp": "namespace {\nusing namespace sv::gauge;\n}\n", "b.cpp": "int b;\n"},
             1, ["a.cpp:2", "using namespace sv::gauge"]),
        ]
        for name, files, count, words in cases:
            with self.subTest(name):
                code, out = check(files)
                self.assertEqual(code, 1, out)
                self.assertEqual(len(out.splitlines()) - 1, count, out)  # and the summary
                for w in words:
                    self.assertIn(w, out)

    def test_names_meant_alike(self):
        cases = [
            ("other namespaces", {"a.cpp": "namespace sv::efis {\nnamespace {\nconstexpr int kRow = 1;\n}\n}\n",
                                  "b.cpp": "namespace sv::maps {\nconstexpr int kRow = 2;\n}\n"}),
            ("members and their definitions",
             {"a.cpp": "namespace sv {\nclass A { void draw(); static constexpr int kRow = 1; };\n"
                       "void A::draw() { static int calls = 0; constexpr int k = 2; }\n}\n",
              "b.cpp": "namespace sv {\nvoid B::draw() {}\nB::B() : kRow(1) {}\nB::~B() {}\n}\n"}),
            ("overloads a header declares, defined in sources",
             {"draw.h": "namespace sv {\nvoid draw(int);\nvoid draw(double);\nextern const int kRows;\n"
                        "class Painter;\n}\n",
              "a.cpp": '#include "draw.h"\nnamespace sv {\nvoid draw(int) {}\nconst int kRows = 3;\n'
                       "class Painter {};\n}\n",
              "b.cpp": '#include "draw.h"\nnamespace sv {\nvoid draw(double) {}\n}\n'}),
            ("operators, a repeated alias, pointers to constants",
             {"a.cpp": "namespace {\nbool operator==(const A&, const A&);\nusing Clock = std::chrono::steady_clock;\n"
                       "}\nconst char* kName = \"a\";\nQ_DECLARE_METATYPE(A)\n",
              "b.cpp": "namespace {\nbool operator==(const B&, const B&) { return true; }\n"
                       "using Clock = std::chrono::steady_clock;\n}\nextern const char* kName;\n"
                       "void f() { using namespace std; }\n"}),
        ]
        for name, files in cases:
            with self.subTest(name):
                code, out = check(files)
                self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
