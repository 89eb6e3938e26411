#!/usr/bin/env python3
"""Writes the figures of a benchmark run into the figures section of a Markdown file.

Benchmarks are named FIGURE/SUBJECT or FIGURE/SUBJECT/SIZE; the subject "baseline" of a figure
(at the same size) is what the other subjects are divided by. Times are medians of the
repetitions: the CPU time of the benchmark's thread, or the real (wall-clock) time where the
benchmark asks for it (start-up, whose work is done by another process).
"""
import json
import platform
import sys
from collections import OrderedDict

BEGIN = "<!-- figures: written by bench/run.sh -->"
END = "<!-- /figures -->"


def medians(benchmarks):
    """{(figure, subject, size): benchmark} for the median aggregates."""
    found = OrderedDict()
    for bench in benchmarks:
        if bench.get("aggregate_name", "median") != "median":
            continue
        parts = bench["run_name"].split("/")
        bench["wall_clock"] = parts[-1] == "real_time"
        if bench["wall_clock"]:
            parts = parts[:-1]
        size = int(parts[2]) if len(parts) > 2 and parts[2].isdigit() else None
        found[(parts[0], parts[1], size)] = bench
    return found


def nanoseconds(bench):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[bench["time_unit"]]
    return bench["real_time" if bench["wall_clock"] else "cpu_time"] * scale


def shown_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def cpu_model():
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def machine(context):
    caches = ", ".join(f"L{c['level']} {c['type'].lower()} {c['size'] // 1024} KiB"
                       for c in context.get("caches", []))
    loads = ", ".join(f"{load:.1f}" for load in context.get("load_avg", []))
    return (f"{cpu_model()}, {context.get('num_cpus')} CPUs at {context.get('mhz_per_cpu')} MHz "
            f"({caches}); {platform.system()} {platform.release()}; load average {loads} "
            f"(a shared machine); run on {context.get('date')}")


def counters(bench):
    shown = []
    if "bytes_per_key" in bench:
        shown.append(f"{bench['bytes_per_key']:.0f} bytes per key on the terminal")
    if "peak_kib" in bench:
        shown.append(f"peak memory {bench['peak_kib'] / 1024:.1f} MiB")
    return "; ".join(shown)


def figure_tables(found):
    lines = []
    figures = OrderedDict()
    for (figure, subject, size) in found:
        figures.setdefault(figure, OrderedDict()).setdefault(subject, []).append(size)
    for figure, subjects in figures.items():
        lines += [f"### {figure}", ""]
        sized = any(size is not None for sizes in subjects.values() for size in sizes)
        if sized:
            lines += ["| subject | records | time | per record | ratio to baseline | notes |",
                      "|---|---:|---:|---:|---:|---|"]
        else:
            lines += ["| subject | time | ratio to baseline | notes |", "|---|---:|---:|---|"]
        for subject, sizes in subjects.items():
            for size in sizes:
                bench = found[(figure, subject, size)]
                base = found.get((figure, "baseline", size))
                ratio = f"{nanoseconds(bench) / nanoseconds(base):.2f}x" if base else "-"
                notes = counters(bench)
                if base and "peak_kib" in bench and "peak_kib" in base:
                    notes += f" ({bench['peak_kib'] / base['peak_kib']:.2f}x the baseline's)"
                time = shown_time(nanoseconds(bench))
                if sized:
                    per = shown_time(nanoseconds(bench) / size)
                    lines.append(f"| {subject} | {size} | {time} | {per} | {ratio} | {notes} |")
                else:
                    lines.append(f"| {subject} | {time} | {ratio} | {notes} |")
        if sized:
            lines += growth_table(found, figure, subjects)
        lines.append("")
    return lines


def growth_table(found, figure, subjects):
    """Cost per record at each size, and how much it grew from the smallest to the largest."""
    sizes = sorted({size for sizes in subjects.values() for size in sizes if size})
    lines = ["", f"Growth ({figure}): time per record at each size, and the largest size's "
             "per-record time over the smallest's (1.00 = linear).", "",
             "| subject | " + " | ".join(str(s) for s in sizes) + " | growth |",
             "|---|" + "---:|" * (len(sizes) + 1)]
    for subject in subjects:
        per = [nanoseconds(found[(figure, subject, s)]) / s if (figure, subject, s) in found
               else None for s in sizes]
        cells = [shown_time(p) if p else "-" for p in per]
        growth = f"{per[-1] / per[0]:.2f}" if per[0] and per[-1] else "-"
        lines.append(f"| {subject} | " + " | ".join(cells) + f" | {growth} |")
    return lines


def main():
    results_path, markdown_path, command = sys.argv[1:4]
    with open(results_path) as results_file:
        results = json.load(results_file)
    found = medians(results["benchmarks"])
    section = [BEGIN, "", f"Machine: {machine(results['context'])}.", "",
               f"Reproduce with `{command.strip()}` (Release build, "
               f"{results['benchmarks'][0].get('repetitions', 1)} repetitions, medians of the "
               "benchmark thread's CPU time; start-up in real time).", ""]
    section += figure_tables(found)
    section.append(END)
    try:
        with open(markdown_path) as markdown:
            text = markdown.read()
    except FileNotFoundError:
        text = f"# Performance\n\n{BEGIN}\n{END}\n"
    if BEGIN not in text or END not in text:
        text += f"\n{BEGIN}\n{END}\n"
    before, rest = text.split(BEGIN, 1)
    after = rest.split(END, 1)[1]
    with open(markdown_path, "w") as markdown:
        markdown.write(before + "\n".join(section) + after)


if __name__ == "__main__":
    main()
