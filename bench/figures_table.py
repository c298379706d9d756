"""Reads the outputs that bench/run_all.sh kept (one <program>.txt each) and prints one table:
figure, median, reference, ratio. Every line with a median is a figure; a figure whose reference
ran in the same run (a line of the same program, or a reference command of run_all.sh) gets it
beside it, and the reference line is not listed again.
Usage: python3 figures_table.py <folder of the outputs>"""
import pathlib
import re
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}

# (program, pattern of the figure, program or file of the reference, pattern of the reference line,
#  the reference's name in the table)
PAIRS = [
    ("bench_all_records", r"the program's read", "bench_all_records", r"ORDER BY SortName in SQLite$",
     "ORDER BY SortName, libsqlite3"),
    ("bench_show_plant_record", r"^ShowPlantRecord", "bench_show_plant_record", r"plant query alone",
     "the joined plant query, libsqlite3"),
    ("bench_find_and_select", r"^selector run", "bench_find_and_select", r"selector's query alone",
     "the selector's query, libsqlite3"),
    ("bench_find_from_memory", r"from memory at 50000 plants", "bench_find_from_memory",
     r"query through SQLite at 50000 plants", "the finder's query, libsqlite3"),
    ("bench_find_from_memory", r"from memory at 200000 plants", "bench_find_from_memory",
     r"query through SQLite at 200000 plants", "the finder's query, libsqlite3"),
    ("bench_find_from_memory", r"^the first find after a plant save at 50000 plants", "bench_find_from_memory",
     r"query through SQLite after a plant save at 50000 plants", "the finder's query after a save, libsqlite3"),
    ("bench_find_from_memory", r"^the first find after a plant save at 200000 plants", "bench_find_from_memory",
     r"query through SQLite after a plant save at 200000 plants", "the finder's query after a save, libsqlite3"),
    ("bench_picture_display", r"^thumbnail strip|^plant record shown", "djpeg", r"djpeg", "djpeg -scale 1/8, 10 pictures"),
    ("bench_print_pages", r"100 pages to a PDF", "bench_print_pages", r"bare QPdfWriter",
     "the same names, a bare QPdfWriter"),
    ("bench_html_report", r"^HTML report", "bench_html_report", r"^sqlite3 \.mode html",
     "sqlite3 .mode html + writefile()"),
    ("startup", r"Florivane2", "startup", r"bench_bare_window", "a bare Qt window"),
    ("startup_million", r"Florivane2", "startup", r"bench_bare_window", "a bare Qt window"),
]

MEDIAN = re.compile(r"median:?\s*(?:program\s+)?([\d.]+)\s*(ns|us|ms|s)\b")
TRANSFER = re.compile(r"^(.*?): (import|extract) ([\d.]+) s\b.*?sqlite3 INSERT \.\.\. SELECT[^\d]*([\d.]+) s")
COMPACT = re.compile(r"^median: program ([\d.]+) s, sqlite3 ([\d.]+) s")
GOOGLE = re.compile(r"^(\S+)_median\s+([\d.]+)\s*(ns|us|ms|s)\b")
PEAK = re.compile(r"^peak memory of (\S+) until its window is mapped: ([\d.]+) MB, largest ([\d.]+) MB")
PLANTS = re.compile(r"^plants: (\d+)$", re.M)
ONCE = re.compile(r"^(held in memory|each reader on its own):\s+([\d.]+) s\b")


def figures(program, text):
    """The figures of one program's output: (name, median ms, reference name, reference ms)."""
    rows = []
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("FAILED"):
            rows.append([f"{program}: {line}", None, "", None])
            continue
        match = TRANSFER.match(line)
        if match:
            rows.append([f"{match.group(1)}: {match.group(2)}", float(match.group(3)) * 1000,
                         "INSERT ... SELECT, sqlite3", float(match.group(4)) * 1000])
            continue
        match = COMPACT.match(line)
        if match:
            rows.append(["compaction", float(match.group(1)) * 1000, "VACUUM, sqlite3", float(match.group(2)) * 1000])
            continue
        match = GOOGLE.match(line)
        if match:
            rows.append([match.group(1), float(match.group(2)) * UNIT_MS[match.group(3)], "", None])
            continue
        match = ONCE.match(line)
        if match:
            rows.append([f"settings read, {match.group(1)} (one run)", float(match.group(2)) * 1000, "", None])
            continue
        match = MEDIAN.search(line)
        if match:
            name = line[:line.find("median")].rstrip(" ,:")
            if program.startswith("startup"):
                path = line.split(" until ")[0]
                name = "start-up of " + path.rsplit("/", 1)[-1] + " until its window is mapped"
                if "/startup-pictures/" in path:
                    name += ", ten 4000 x 3000 pictures on the plant shown"
                plants = PLANTS.search(text)
                if plants and "bench_bare_window" not in line:
                    name += f" ({int(plants.group(1)):,} plants)"
            rows.append([name, float(match.group(1)) * UNIT_MS[match.group(2)], "", None])
    return rows


def peak_memory(outputs):
    """The peak memory lines of the start-up outputs: (program, plants or None, median MB, largest MB)."""
    rows = []
    for program, text in outputs.items():
        if not program.startswith("startup"):
            continue
        plants = PLANTS.search(text)
        for line in text.splitlines():
            match = PEAK.match(line.strip())
            if match:
                reference = "bench_bare_window" in match.group(1)
                rows.append((match.group(1).rsplit("/", 1)[-1], int(plants.group(1)) if plants and not reference else None,
                             float(match.group(2)), float(match.group(3))))
    return rows


def main():
    folder = pathlib.Path(sys.argv[1])
    outputs = {p.stem: p.read_text(errors="replace") for p in sorted(folder.glob("*.txt"))}
    table = {program: figures(program, text) for program, text in outputs.items()}
    for program, pattern, source, reference, label in PAIRS:
        for row in table.get(program, []):
            if not re.search(pattern, row[0]):
                continue
            for other in table.get(source, []):
                if other is not row and re.search(reference, other[0]) and other[1] is not None:
                    row[2], row[3] = label, other[1]
                    other.append("used")
    lines = []
    for program, rows in table.items():
        if program == "djpeg":
            continue
        if not rows:
            lines.append((f"{program}: no figure read", None, "", None))
        for row in rows:
            if len(row) == 4:
                lines.append(tuple(row))
    width = max(len(name) for name, *_ in lines)
    print(f"{'figure':<{width}}  {'median':>11}  {'reference':>11}  {'ratio':>6}  reference run")
    for name, median, label, reference in lines:
        m = f"{median:.2f} ms" if median is not None else "-"
        r = f"{reference:.2f} ms" if reference is not None else "-"
        ratio = f"{median / reference:.2f}" if median is not None and reference else "-"
        print(f"{name:<{width}}  {m:>11}  {r:>11}  {ratio:>6}  {label}")
    peaks = peak_memory(outputs)
    if peaks:
        print()
        print("peak memory until the window is mapped (VmHWM): median, largest")
        for name, plants, median, largest in peaks:
            at = f" at {plants:,} plants" if plants else ""
            print(f"  {name}{at}: {median:.1f} MB, {largest:.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
