"""Checks that the benchmark table reads the fastest, median and slowest of every output format the
benchmark programs print, pairs figures with their references and prints the machine state above
the table. Usage: python3 figures_table_test.py <bench folder>"""
import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

BENCH = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "bench")
spec = importlib.util.spec_from_file_location("figures_table", BENCH / "figures_table.py")
table = importlib.util.module_from_spec(spec)
spec.loader.exec_module(table)


class ReadsEveryFormat(unittest.TestCase):
    def test_lines(self):
        # (program, output, name of the first row, its (fastest, median, slowest), reference name,
        #  reference (fastest, median, slowest))
        cases = [
            ("bench_save_plant_record",
             "save and re-display: median 6.480 ms, 95th percentile 9.100 ms, fastest 3.860 ms, slowest 1848.150 ms",
             "save and re-display", (3.86, 6.48, 1848.15), "", None),
            ("bench_old", "chooser list of one letter: median 13.9 ms", "chooser list of one letter",
             (None, 13.9, None), "", None),
            ("bench_units", "long step: median 1.5 s, fastest 900 us, slowest 2 s", "long step",
             (0.9, 1500.0, 2000.0), "", None),
            ("bench_slide_show", "  step with the next slide decoded ahead: median 6.1 ms, worst 8.6 ms over 19 steps",
             "step with the next slide decoded ahead", (None, 6.1, 8.6), "", None),
            # The spread of a later median of the line is not the first one's.
            ("bench_picture_display",
             "picture window of 6000 x 4000 (JPEG, 4373711 bytes): open and close median 290.5 ms, fastest 280.0 ms, "
             "slowest 317.2 ms, close and open median 100.0 ms, fastest 1.0 ms, slowest 999.0 ms over 3 runs",
             "picture window of 6000 x 4000 (JPEG, 4373711 bytes): open and close", (280.0, 290.5, 317.2), "", None),
            ("bench_parts", "add: median 5.00 ms, mean 6.00 ms (the write alone median 1.00 ms, slowest 9.00 ms)",
             "add", (None, 5.0, None), "", None),
            ("bench_list_adding",
             "entries 16 (panel 16 -> 22), rounds 3: add to list median 1.87 ms, mean 2.0 ms, fastest 1.58 ms, "
             "slowest 1.93 ms (the write alone median 2.31 ms, the panel's update median 0.115 ms, a refill of the "
             "panel median 0.21 ms); sqlite3 count + insert + panel query median 17.78 ms, mean 20.0 ms, "
             "fastest 16.55 ms, slowest 27.23 ms",
             "entries 16 (panel 16 -> 22), rounds 3: add to list", (1.58, 1.87, 1.93),
             "sqlite3 count + insert + panel query", (16.55, 17.78, 27.23)),
            ("bench_import",
             "1,000 pictures of 200 KB: import median 1.661 s, fastest 1.077 s, slowest 3.356 s (plants 0, lookup 0, "
             "pictures 1000), sqlite3 INSERT ... SELECT median 1.325 s, fastest 1.090 s, slowest 1.571 s, ratio 1.25",
             "1,000 pictures of 200 KB: import", (1077.0, 1661.0, 3356.0), "INSERT ... SELECT, sqlite3",
             (1090.0, 1325.0, 1571.0)),
            ("bench_extract",
             "50,000 own plants with lookups: extract 1.172 s (plants 50000, lookup 12, all rows 50012), "
             "sqlite3 INSERT ... SELECT into a new file 0.736 s, ratio 1.59",
             "50,000 own plants with lookups: extract", (None, 1172.0, None), "INSERT ... SELECT, sqlite3",
             (None, 736.0, None)),
            ("bench_compact_database",
             "run 1: program 0.898 s, sqlite3 1.747 s\nrun 2: program 0.777 s, sqlite3 0.720 s\n"
             "run 3: program 0.828 s, sqlite3 0.771 s\nmedian: program 0.828 s, sqlite3 0.771 s, ratio 1.07",
             "compaction", (777.0, 828.0, 898.0), "VACUUM, sqlite3", (720.0, 771.0, 1747.0)),
            ("bench_codecs",
             "DecodeFull_mean      130 ms   129 ms   3\nDecodeFull_median    129 ms   128 ms   3\n"
             "DecodeFull_stddev   1.5 ms   1.2 ms   3\nDecodeFull_min       128 ms   127 ms   3\n"
             "DecodeFull_max       131 ms   130 ms   3",
             "DecodeFull", (128.0, 129.0, 131.0), "", None),
            ("startup",
             "plants: 50000\nstart-up of /tmp/w/startup/bin/Florivane2 until its window is mapped: median 359.7 ms, "
             "fastest 341.7 ms, slowest 401.9 ms (3 runs)",
             "start-up of Florivane2 until its window is mapped (50,000 plants)", (341.7, 359.7, 401.9), "", None),
            ("bench_settings_read", "each reader on its own:        3.01 s, 6 reads from disk, peak memory 136 MB",
             "settings read, each reader on its own (one run)", (3010.0, 3010.0, 3010.0), "", None),
            ("bench_language_read", "language file of 55 MB\nloaded in 1.20 s, long text now 10 bytes, 0 message(s): ",
             "language file of 55 MB read (one run)", (1200.0, 1200.0, 1200.0), "", None),
            ("bench_x", "FAILED: /build/bench/bench_x 3", "bench_x: FAILED: /build/bench/bench_x 3", None, "", None),
        ]
        for program, text, name, own, reference_name, reference in cases:
            with self.subTest(program=program):
                rows = table.figures(program, text)
                self.assertTrue(rows, "no row read")
                row = rows[0]
                self.assertEqual(row[0], name)
                if own is None:
                    self.assertIsNone(row[1])
                else:
                    self.assertEqual(len(row[1]), 3)
                    for got, want in zip(row[1], own):
                        self.assertEqual(got is None, want is None, row[1])
                        if want is not None:
                            self.assertAlmostEqual(got, want, places=6)
                self.assertEqual(row[2], reference_name)
                if reference is None:
                    self.assertIsNone(row[3])
                else:
                    for got, want in zip(row[3], reference):
                        self.assertEqual(got is None, want is None, row[3])
                        if want is not None:
                            self.assertAlmostEqual(got, want, places=6)


class PrintsTheTable(unittest.TestCase):
    def test_machine_state_pairs_and_spread(self):
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder)
            (out / "machine.state").write_text("load average at the start (1, 5, 15 min): 1.00 2.00 3.00\n")
            (out / "bench_html_report.txt").write_text(
                "HTML report of 200 plants, 3 runs: median 600.0 ms, fastest 500.0 ms, slowest 700.0 ms\n"
                "sqlite3 .mode html + writefile(), 3 runs: median 300.0 ms, fastest 250.0 ms, slowest 350.0 ms\n")
            (out / "bench_new.txt").write_text("a new figure: median 2.0 ms\n")
            printed = subprocess.run([sys.executable, str(BENCH / "figures_table.py"), folder], check=True,
                                     capture_output=True, text=True).stdout.splitlines()
        self.assertEqual(printed[0], "load average at the start (1, 5, 15 min): 1.00 2.00 3.00")
        report = [line for line in printed if line.startswith("HTML report")]
        self.assertEqual(len(report), 1)
        self.assertIn("500.00 / 600.00 / 700.00 ms", report[0])
        self.assertIn("250.00 / 300.00 / 350.00 ms", report[0])
        self.assertIn(" 2.00 ", report[0])
        self.assertFalse([line for line in printed if line.startswith("sqlite3 .mode html")], "reference listed twice")
        new = [line for line in printed if line.startswith("a new figure")]
        self.assertEqual(len(new), 1)
        self.assertIn("- / 2.00 / - ms", new[0])


if __name__ == "__main__":
    unittest.main()
