#!/usr/bin/env python3
"""Zone lines read by the engine plugin's zone reader alone, against the
truth of the public MRZ sample set (../shared/benchmarks) (or any folder with such a truth.jsonl).

    python3 bench/ocr/zone_samples.py [--build build] [--samples DIR] [-v]

Prints, per image, whether the zone lines came out exact, and the totals:
all images, and the files named 100_* (fully validated by another reader).
Python 3 standard library only.
"""
import argparse
import json
import os
import subprocess
import sys


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--build", default=os.path.join(root, "build"))
    p.add_argument("--samples", default=os.path.join(root, "..", "shared", "benchmarks", "mrz-specimens"))
    p.add_argument("-v", "--verbose", action="store_true", help="print the lines of every miss")
    args = p.parse_args()
    tool = os.path.join(args.build, "bench", "ocr", "zone_read")
    if not os.path.exists(tool):
        tool = os.path.join(args.build, "bin", "zone_read")
    model = os.path.join(args.build, "bin", "ocr-models", "ocrb-zone.glyphs")
    truth = [json.loads(l) for l in open(os.path.join(args.samples, "truth.jsonl"), encoding="utf-8")]
    images = [os.path.join(args.samples, "images", t["file"]) for t in truth]
    out = subprocess.run([tool, model] + images, capture_output=True, text=True, check=True)
    read = {os.path.basename(json.loads(l)["file"]): json.loads(l) for l in out.stdout.splitlines()}
    exact = exact100 = n100 = 0
    ms = []
    for t in truth:
        r = read.get(t["file"], {})
        want = [l.replace("Ñ", "N") for l in t["mrz"]]
        got = r.get("lines", [])
        ok = got == want
        exact += ok
        if t["file"].startswith("100_"):
            n100 += 1
            exact100 += ok
        ms.append(r.get("ms", 0))
        mark = "ok  " if ok else "MISS"
        print("%s %-22s %-5s checks %-5s fit %4.1f %4d ms%s" % (
            mark, t["file"], t["format"], r.get("checks", "-"), r.get("fit", 0), r.get("ms", 0),
            "  upside down" if r.get("upside_down") else ""))
        if not ok and args.verbose:
            for i, w in enumerate(want):
                g = got[i] if i < len(got) else ""
                diff = "".join(" " if i2 < len(g) and g[i2] == c else "^" for i2, c in enumerate(w))
                print("       want %s\n       got  %s\n            %s" % (w, g, diff))
    print("zone lines exact: %d of %d images; %d of %d named 100_*; mean %.0f ms" %
          (exact, len(truth), exact100, n100, sum(ms) / max(1, len(ms))))


if __name__ == "__main__":
    sys.exit(main())
