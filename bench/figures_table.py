"""Reads the outputs that bench/run_all.sh kept (one <program>.txt each) and prints one table:
figure, fastest / median / slowest, the same of its reference, and the ratio of the medians.
Every line with a median is a figure; a figure whose reference ran in the same run (a line of the
same program, or a reference command of run_all.sh) gets it beside it, and the reference line is
not listed again. A file machine.state in the folder (the machine at the start) is printed above
the table.

A benchmark line is read as "<figure>: median <value> <unit>" (unit ns, us, ms or s), with the
fastest and the slowest of its runs read from ", fastest <value> <unit>" (or "min") and
", slowest <value> <unit>" (or "max", "worst") after that median and before any further median of
the line; other words between them (mean, percentiles, run counts) are passed over. A reference
measured in the same line follows "; " with a median of its own. A figure without fastest or
slowest shows "-" in their place.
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

NUMBER = r"([\d.]+)\s*(ns|us|ms|s)\b"
MEDIAN = re.compile(r"median:?\s*(?:program\s+)?" + NUMBER)
FASTEST = re.compile(r"\b(?:fastest|min)\s*" + NUMBER)
SLOWEST = re.compile(r"\b(?:slowest|worst|max)\s*" + NUMBER)
TRANSFER = re.compile(r"^(.*?): (import|extract) (?:median\s+)?([\d.]+) s\b")
TRANSFER_REFERENCE = re.compile(r"sqlite3 INSERT \.\.\. SELECT[^\d;]*?(?:median\s+)?([\d.]+) s\b")
COMPACT = re.compile(r"^median: program ([\d.]+) s, sqlite3 ([\d.]+) s")
COMPACT_RUN = re.compile(r"^run \d+: program ([\d.]+) s, sqlite3 ([\d.]+) s")
GOOGLE = re.compile(r"^(\S+)_(median|min|max)\s+([\d.]+)\s*(ns|us|ms|s)\b")
PEAK = re.compile(r"^peak memory of (\S+) until its window is mapped: ([\d.]+) MB, largest ([\d.]+) MB")
PLANTS = re.compile(r"^plants: (\d+)$", re.M)
ONCE = re.compile(r"^(held in memory|each reader on its own):\s+([\d.]+) s\b")
LANGUAGE_SIZE = re.compile(r"^language file of (\d+) MB$", re.M)
LANGUAGE = re.compile(r"^loaded in ([\d.]+) s\b")


def ms(match, group=1):
    """The value of a number-and-unit match in milliseconds."""
    return float(match.group(group)) * UNIT_MS[match.group(group + 1)]


def spread(segment, median):
    """(fastest, median, slowest) in ms from the text that follows one median; None where absent."""
    fastest, slowest = FASTEST.search(segment), SLOWEST.search(segment)
    return (ms(fastest) if fastest else None, median, ms(slowest) if slowest else None)


def measured(text):
    """The first median of `text` and its spread: (name before the median, (fastest, median,
    slowest)), or None when the text holds no median."""
    match = MEDIAN.search(text)
    if not match:
        return None
    rest = text[match.end():]
    following = re.search(r"\bmedian\b", rest)
    segment = rest[:following.start()] if following else rest
    return text[:match.start()].rstrip(" ,:"), spread(segment, ms(match))


def figures(program, text):
    """The figures of one program's output: [name, (fastest, median, slowest) in ms, reference
    name, (fastest, median, slowest) or None]."""
    rows = []
    google = {}
    compact_runs = []
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("FAILED"):
            rows.append([f"{program}: {line}", None, "", None])
            continue
        match = TRANSFER.match(line)
        if match:
            own_part, _, reference_part = line.partition("sqlite3 INSERT")
            reference = TRANSFER_REFERENCE.search("sqlite3 INSERT" + reference_part)
            own = spread(own_part[match.end():], float(match.group(3)) * 1000)
            other = None
            if reference:
                other = spread(reference_part[reference.end() - len("sqlite3 INSERT"):], float(reference.group(1)) * 1000)
            rows.append([f"{match.group(1)}: {match.group(2)}", own, "INSERT ... SELECT, sqlite3", other])
            continue
        match = COMPACT_RUN.match(line)
        if match:
            compact_runs.append((float(match.group(1)) * 1000, float(match.group(2)) * 1000))
            continue
        match = COMPACT.match(line)
        if match:
            programs, clis = [r[0] for r in compact_runs], [r[1] for r in compact_runs]
            own = (min(programs, default=None), float(match.group(1)) * 1000, max(programs, default=None))
            other = (min(clis, default=None), float(match.group(2)) * 1000, max(clis, default=None))
            rows.append(["compaction", own, "VACUUM, sqlite3", other])
            continue
        match = GOOGLE.match(line)
        if match:
            if match.group(1) not in google:
                google[match.group(1)] = {}
                rows.append([match.group(1), google[match.group(1)], "", None])
            google[match.group(1)][match.group(2)] = ms(match, 3)
            continue
        match = ONCE.match(line)
        if match:
            once = float(match.group(2)) * 1000
            rows.append([f"settings read, {match.group(1)} (one run)", (once, once, once), "", None])
            continue
        match = LANGUAGE.match(line)
        if match:
            once = float(match.group(1)) * 1000
            size = LANGUAGE_SIZE.search(text)
            of = f" of {size.group(1)} MB" if size else ""
            rows.append([f"language file{of} read (one run)", (once, once, once), "", None])
            continue
        head, _, tail = line.rpartition("; ")
        inline = measured(tail) if head and measured(head) else None
        found = measured(head) if inline else measured(line)
        if found:
            name, values = found
            if program.startswith("startup"):
                path = line.split(" until ")[0]
                name = "start-up of " + path.rsplit("/", 1)[-1] + " until its window is mapped"
                if "/startup-pictures/" in path:
                    name += ", ten 4000 x 3000 pictures on the plant shown"
                plants = PLANTS.search(text)
                if plants and "bench_bare_window" not in line:
                    name += f" ({int(plants.group(1)):,} plants)"
            rows.append([name, values, inline[0] if inline else "", inline[1] if inline else None])
    for row in rows:
        if isinstance(row[1], dict):
            row[1] = (row[1].get("min"), row[1].get("median"), row[1].get("max"))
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


def shown(values):
    """The cell of (fastest, median, slowest): "fastest / median / slowest ms", "-" where absent."""
    if values is None or values[1] is None:
        return "-"
    return " / ".join("-" if v is None else f"{v:.2f}" for v in values) + " ms"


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
    state = folder / "machine.state"
    if state.exists():
        print(state.read_text(errors="replace").rstrip())
        print()
    width = max(len(name) for name, *_ in lines)
    cells = [(shown(median), shown(reference)) for _, median, _, reference in lines]
    own_width = max([len("fastest / median / slowest")] + [len(c[0]) for c in cells])
    reference_width = max([len("reference")] + [len(c[1]) for c in cells])
    print(f"{'figure':<{width}}  {'fastest / median / slowest':>{own_width}}  {'reference':>{reference_width}}  "
          f"{'ratio':>6}  reference run")
    for (name, median, label, reference), (own_cell, reference_cell) in zip(lines, cells):
        ratio = "-"
        if median is not None and median[1] is not None and reference and reference[1]:
            ratio = f"{median[1] / reference[1]:.2f}"
        print(f"{name:<{width}}  {own_cell:>{own_width}}  {reference_cell:>{reference_width}}  {ratio:>6}  {label}")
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
