#!/usr/bin/env python3
"""Recognition accuracy of `vesikon-cli read`, per document kind.

Generates a fixture set with vesikon-fixtures (passports, German and Belgian
cards, Turkish card fronts and backs, each Turkish card in a style of its own,
cards without a zone as negatives; clean and degraded scans, scans turned
askew, desk photographs, "captured", and handheld ones, "photographed"), reads
every image with `vesikon-cli read --json --no-save`, and compares the document
type and the form fields with the set's truth.jsonl. The Turkish cards get a
report of their own: per side and variant, the silent errors, the negatives
that became Turkish, and the real images of ../shared/samples. Then reads the
public MRZ specimen set (../shared/benchmarks/mrz-specimens) and compares the
zone fields as its README describes. Prints a Markdown report (and writes it
with --markdown) for docs/ACCURACY.md.

Python 3 standard library only. Example:

    python3 bench/accuracy.py --build build --count 40 --markdown /tmp/accuracy.md
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from collections import OrderedDict, defaultdict

VARIANTS = ("clean", "degraded", "turned", "captured", "photographed", "rough")
# "rough" (100 dpi, heavy blur, JPEG 40, lighter or bolder prints) only when asked for.
DEFAULT_VARIANTS = VARIANTS[:-1]
ALL_KINDS = ("PASS", "GER", "BEL", "TC", "ID1", "ID2", "VISA", "TCK", "OTH")
# Only when asked for: an older card whose two lines of 36 follow no ICAO
# layout, to be read as an unknown card.
KNOWN_KINDS = ALL_KINDS + ("OLDZ",)
TURKISH_TYPES = ("NÜFUS CUZDANI", "T.C. Kimlik Kartı")
UNKNOWN_TYPE = "KIMLIK"

KIND_NAMES = OrderedDict([
    ("PASS", "Passport"),
    ("GER", "German identity card"),
    ("BEL", "Belgian identity card"),
    ("TC", "Turkish identity card"),
    ("ID1", "three-line card, other state"),
    ("ID2", "two-line card, other state"),
    ("VISA", "visa"),
    ("TCK", "new Turkish card (front and back)"),
    ("OTH", "card without a zone (unknown)"),
    ("OLDZ", "older card, a zone not ICAO's (unknown)"),
])

TURKISH_SIDES = OrderedDict([
    (("TC", "front"), "old card, front"),
    (("TC", "back"), "old card, back"),
    (("TCK", "front"), "new card, front"),
    (("TCK", "back"), "new card, back"),
])

ALL_FIELDS = ["number", "surname", "given", "nationality", "birth", "sex", "expiry"]


def specimen_type(fmt, line1):
    """The document type a zone names: its format, then its issuing state."""
    if fmt == "TD3":
        return "PASAPORT"
    if fmt in ("MRVA", "MRVB"):
        return "Vize"
    state = line1[2:5].replace("<", "")
    return {"BEL": "Belçika Kimliği", "D": "Alman Kimliği", "TUR": "T.C. Kimlik Kartı"}.get(
        state, "Kimlik Kartı")


def specimen_fields(fmt, kind):
    """The zone fields the reader of that kind takes (the Belgian reader writes a
    fixed nationality; the two-line German one no sex or expiry)."""
    if kind == "Alman Kimliği" and fmt == "TD2":
        return ["number", "surname", "given", "birth"]
    if kind == "Belçika Kimliği" and fmt == "TD1":
        return ["number", "surname", "given", "birth", "sex", "expiry"]
    return ALL_FIELDS


class MissingReader(Exception):
    pass


def fail(message, code=2):
    print("accuracy.py: " + message, file=sys.stderr)
    sys.exit(code)


def find_program(build, name):
    path = os.path.join(build, "bin", name)
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        fail("%s not found at %s; build the project first (cmake --build %s)" % (name, path, build))
    return path


def check_read_command(cli, env):
    """Fails clearly while vesikon-cli has no read command yet."""
    try:
        out = subprocess.run([cli, "--help"], capture_output=True, text=True, env=env, timeout=60)
    except (OSError, subprocess.TimeoutExpired) as e:
        raise MissingReader("cannot run %s --help: %s" % (cli, e))
    listed = any(line.strip().startswith("read ") or line.strip() == "read"
                 for line in out.stdout.splitlines())
    if not listed:
        raise MissingReader(
            "vesikon-cli has no 'read' command yet (vesikon-cli --help does not list it); "
            "it comes with the recognition driver. Nothing was measured.")


def read_images(cli, images, env, batch, timeout):
    """Runs vesikon-cli read on the images; returns {path: (result or None, wall seconds, error)}."""
    results = {}
    for start in range(0, len(images), batch):
        chunk = images[start:start + batch]
        t0 = time.monotonic()
        try:
            proc = subprocess.run([cli, "read", "--json", "--no-save"] + chunk, capture_output=True,
                                  text=True, env=env, timeout=timeout * len(chunk))
            out, err, code = proc.stdout, proc.stderr, proc.returncode
        except subprocess.TimeoutExpired:
            out, err, code = "", "timed out", -1
        wall = (time.monotonic() - t0) / len(chunk)
        if code == 2:
            fail("vesikon-cli read refused its arguments (exit 2): " + err.strip())
        parsed = {}
        for line in out.splitlines():
            line = line.strip()
            if not line.startswith("{"):
                continue
            try:
                obj = json.loads(line)
            except json.JSONDecodeError:
                continue
            parsed[os.path.abspath(obj.get("file", ""))] = obj
        for i, path in enumerate(chunk):
            obj = parsed.get(os.path.abspath(path))
            if obj is None and len(chunk) == 1 and len(parsed) == 1:
                obj = next(iter(parsed.values()))
            results[path] = (obj, wall, None if obj else (err.strip() or "no output, exit %d" % code))
        done = min(start + batch, len(images))
        print("\r  read %d / %d" % (done, len(images)), end="", file=sys.stderr, flush=True)
    print("", file=sys.stderr)
    return results


def seconds_of(obj, wall):
    """Seconds for one document: the reader's own total when it reports one."""
    try:
        return float(obj["timings_ms"]["total"]) / 1000.0
    except (KeyError, TypeError, ValueError):
        return wall


class Tally:
    def __init__(self):
        self.docs = 0.0
        self.kind_right = 0.0
        self.fields = 0.0
        self.fields_exact = 0.0
        self.all_exact = 0.0
        self.seconds = 0.0
        self.timed = 0.0

    def add(self, kind_ok, field_hits, field_count, seconds, weight=1.0):
        self.docs += weight
        self.kind_right += weight * kind_ok
        self.fields += weight * field_count
        self.fields_exact += weight * field_hits
        self.all_exact += weight * (kind_ok and field_hits == field_count)
        if seconds is not None:
            self.seconds += weight * seconds
            self.timed += weight

    def row(self, label, kind):
        pct = lambda a, b: "%.1f %%" % (100.0 * a / b) if b else "–"
        secs = "%.2f" % (self.seconds / self.timed) if self.timed else "–"
        docs = ("%d" % round(self.docs)) if abs(self.docs - round(self.docs)) < 1e-6 else ("%.1f" % self.docs)
        return "| %s | %s | %s | %s | %s | %s | %s |" % (
            label, kind, docs, pct(self.kind_right, self.docs), pct(self.fields_exact, self.fields),
            pct(self.all_exact, self.docs), secs)


TABLE_HEAD = ("| Set | Kind | Documents | Kind right | Fields exact | Documents with every field exact "
              "| Seconds per document |\n|---|---|---|---|---|---|---|")


def measure_synthetic(args, cli, fixtures, env, misses):
    set_dir = os.path.join(args.work, "set")
    if os.path.isdir(set_dir):
        shutil.rmtree(set_dir)
    cmd = fixture_command(args, fixtures, set_dir)
    print("generating: " + " ".join(cmd), file=sys.stderr)
    subprocess.run(cmd, check=True, env=env)
    with open(os.path.join(set_dir, "truth.jsonl"), encoding="utf-8") as f:
        truth = [json.loads(line) for line in f if line.strip()]
    images = [os.path.join(set_dir, t["file"]) for t in truth]
    results = read_images(cli, images, env, args.batch, args.timeout)

    tallies = defaultdict(Tally)
    # wrong fields, of them told to the clerk (marked, or the zone invalid), fields read
    warned = defaultdict(lambda: [0, 0, 0])
    for t, path in zip(truth, images):
        obj, wall, error = results[path]
        got_type = obj.get("type", "") if obj else ""
        got = (obj or {}).get("fields", {}) or {}
        checks = (obj or {}).get("checks", {}) or {}
        zone_invalid = zone_was_invalid(t, obj)
        kind_ok = type_right(t, obj)
        hits = 0
        for key, want in t["fields"].items():
            have = got.get(key, "")
            told = zone_invalid or checks.get(key) is False
            for group in ((t["kind"], t["variant"]), ("ALL", t["variant"]), ("ALL", "all")):
                w = warned[group]
                w[2] += 1
                if not field_right(t, key, have, want):
                    w[0] += 1
                    w[1] += told
            if field_right(t, key, have, want):
                hits += 1
            else:
                misses.append({"file": t["file"], "field": key, "want": want, "got": have,
                               "told": told})
        if not kind_ok:
            misses.append({"file": t["file"], "field": "(type)", "want": t["type"],
                           "got": got_type or error})
        secs = seconds_of(obj, wall) if obj else None
        n = len(t["fields"])
        for key in ((t["kind"], t["variant"]), (t["kind"], "all"),
                    ("ALL", t["variant"]), ("ALL", "all")):
            tallies[key].add(kind_ok, hits, n, secs)
        if t["turn"]:
            tallies[(t["kind"], "quarter-turned")].add(kind_ok, hits, n, secs)

    lines = [TABLE_HEAD]
    for variant in args.variants + ["quarter-turned"]:
        for kind in list(KIND_NAMES) + ["ALL"]:
            if (kind, variant) in tallies:
                label = "synthetic, " + variant + (turned_of(args.variants) if variant == "quarter-turned" else "")
                lines.append(tallies[(kind, variant)].row(label, KIND_NAMES.get(kind, "all kinds")))
    lines += ["", "Wrong fields and what the clerk is told (a wrong field is told when its box is "
              "marked or its document's zone is invalid; silent otherwise):", "",
              "| Set | Kind | Fields read | Wrong | Told | Silent | Silent share of fields read |",
              "|---|---|---|---|---|---|---|"]
    for variant in args.variants + ["all"]:
        for kind in list(KIND_NAMES) + ["ALL"]:
            if (kind, variant) not in warned:
                continue
            wrong, told, total = warned[(kind, variant)]
            lines.append("| synthetic, %s | %s | %d | %d | %d | %d | %.2f %% |" % (
                variant, KIND_NAMES.get(kind, "all kinds"), total, wrong, told, wrong - told,
                100.0 * (wrong - told) / total if total else 0.0))
    turkish = turkish_report(args, truth, images, results)
    return "\n".join(lines), len(truth), turkish


def fixture_command(args, fixtures, set_dir):
    cmd = [fixtures, "--out", set_dir, "--seed", str(args.seed), "--count", str(args.count),
           "--variants", ",".join(args.variants), "--kinds", ",".join(args.kinds)]
    if args.plain_cards:
        cmd.append("--plain-cards")
    return cmd


def field_right(t, key, have, want):
    """A name is right as the zone spells it or, where the page prints letters
    the zone cannot hold (a Turkish passport's SÜLEYMAN), as the page prints it."""
    if have == want:
        return True
    printed = (t.get("unreadable") or {}).get(key)
    return key in ("SOYADI", "ADI") and bool(have) and have == printed


def zone_was_invalid(t, obj):
    """The document's zone was read and failed its checks. The new Turkish
    card's front shows no zone (its truth names the card's zone for the back):
    a wrong value there is told only by its own mark."""
    if t.get("kind") == "TCK" and t.get("side") == "front":
        return False
    return bool(t.get("zone")) and not (obj or {}).get("zone_valid", False)


def read_outcome(t, obj):
    """(kind right, exact fields, fields, wrong and silent fields, wrong fields) of one read."""
    got_type = obj.get("type", "") if obj else ""
    got = (obj or {}).get("fields", {}) or {}
    checks = (obj or {}).get("checks", {}) or {}
    zone_invalid = zone_was_invalid(t, obj)
    hits = silent = wrong = 0
    for key, want in t["fields"].items():
        have = got.get(key, "")
        if field_right(t, key, have, want):
            hits += 1
            continue
        wrong += 1
        # An empty box is missing, not wrong: the clerk sees it and fills it in.
        if have and not (zone_invalid or checks.get(key) is False):
            silent += 1
    return type_right(t, obj), hits, len(t["fields"]), silent, wrong


def type_right(t, obj):
    """The type is right; for a card no reader knows, a read that finds no
    document ("Belge okunamadı", scan again) is as right as the unknown type."""
    got_type = obj.get("type", "") if obj else ""
    return got_type == t["type"] or (t["type"] == UNKNOWN_TYPE and not obj)


def turkish_report(args, truth, images, results):
    """The Turkish cards per side and variant, their silent errors, and the
    cards without a zone (whose truth is the unknown type) that became Turkish."""
    sides = defaultdict(Tally)
    silent = defaultdict(lambda: [0, 0, 0])  # fields read, wrong, silent
    negatives = defaultdict(lambda: [0, 0, 0, 0, []])  # cards, not read, Turkish, other kind, files
    for t, path in zip(truth, images):
        obj, wall, error = results[path]
        kind_ok, hits, n, quiet, wrong = read_outcome(t, obj)
        secs = seconds_of(obj, wall) if obj else None
        if t["kind"] == "OTH":
            got_type = obj.get("type", "") if obj else ""
            for v in (t["variant"], "all"):
                g = negatives[v]
                g[0] += 1
                g[1] += not obj
                g[2] += got_type in TURKISH_TYPES
                g[3] += bool(obj) and got_type not in TURKISH_TYPES and got_type != UNKNOWN_TYPE
                if obj and got_type != UNKNOWN_TYPE:
                    g[4].append("%s → %s" % (t["file"], got_type))
            continue
        if (t["kind"], t["side"]) not in TURKISH_SIDES:
            continue
        for v in (t["variant"], "all"):
            sides[((t["kind"], t["side"]), v)].add(kind_ok, hits, n, secs)
            for key in ((t["kind"], v), ("TURKISH", v)):
                g = silent[key]
                g[0] += n
                g[1] += wrong
                g[2] += quiet
    if not sides and not negatives:
        return ""
    out = ["| Variant | Side | Documents | Kind right | Fields exact | Documents with every field exact "
           "| Seconds per document |", "|---|---|---|---|---|---|---|"]
    for v in args.variants + ["all"]:
        for side, name in TURKISH_SIDES.items():
            if (side, v) in sides:
                out.append(sides[(side, v)].row(v, name))
    out += ["", "Silent errors: a field given a wrong value whose box is not marked (and, on the new "
            "card's back, whose zone is valid); an empty box is wrong but not silent:", "",
            "| Variant | Card | Fields read | Wrong | Silent | Silent share of fields read |",
            "|---|---|---|---|---|---|"]
    for v in args.variants + ["all"]:
        for kind, name in (("TC", "old card"), ("TCK", "new card"), ("TURKISH", "both")):
            if (kind, v) in silent:
                total, wrong, quiet = silent[(kind, v)]
                out.append("| %s | %s | %d | %d | %d | %.2f %% |" % (
                    v, name, total, wrong, quiet, 100.0 * quiet / total if total else 0.0))
    if negatives:
        out += ["", "Cards without a zone that no reader knows (other states' identity cards, a "
                "club's card, a driving licence; truth: type \"%s\", no field):" % UNKNOWN_TYPE, "",
                "| Variant | Cards | Read as unknown | No document found | Became a Turkish card "
                "| Became another kind |", "|---|---|---|---|---|---|"]
        for v in args.variants + ["all"]:
            if v in negatives:
                cards, unread, turkish, other, _ = negatives[v]
                out.append("| %s | %d | %d | %d | %d | %d |" % (
                    v, cards, cards - unread - turkish - other, unread, turkish, other))
        wrong = negatives["all"][4]
        if wrong:
            out += ["", "Not left unknown: " + "; ".join(wrong[:12]) + (" …" if len(wrong) > 12 else "") + "."]
    return "\n".join(out)


def measure_samples(args, cli, env, misses):
    """The real images of ../shared/samples: each folder's truth.json (one JSON
    object a line, or one object), read and compared field by field; the boxes
    named in marked_expected must come marked."""
    if not os.path.isdir(args.samples):
        return "(no samples at %s)" % args.samples
    rows = ["| Image | Kind right | Fields exact | Wrong and silent | Expected marks given | Seconds |",
            "|---|---|---|---|---|---|"]
    for folder in sorted(os.listdir(args.samples)):
        truth_path = os.path.join(args.samples, folder, "truth.json")
        if not os.path.isfile(truth_path):
            continue
        with open(truth_path, encoding="utf-8") as f:
            text = f.read().strip()
        try:
            records = [json.loads(text)]
        except json.JSONDecodeError:
            records = [json.loads(line) for line in text.splitlines() if line.strip()]
        images = [os.path.join(args.samples, folder, r["file"]) for r in records]
        results = read_images(cli, images, env, 1, args.timeout)
        for r, path in zip(records, images):
            obj, wall, error = results[path]
            kind_ok, hits, n, quiet, wrong = read_outcome(r, obj)
            checks = (obj or {}).get("checks", {}) or {}
            got = (obj or {}).get("fields", {}) or {}
            for key, want in r["fields"].items():
                if got.get(key, "") != want:
                    misses.append({"file": "sample " + r["file"], "field": key, "want": want,
                                   "got": got.get(key, "")})
            if not kind_ok:
                misses.append({"file": "sample " + r["file"], "field": "(type)", "want": r["type"],
                               "got": (obj or {}).get("type", "") or error})
            marks = r.get("marked_expected", [])
            given = sum(1 for k in marks if checks.get(k) is False)
            rows.append("| %s/%s | %s | %d of %d | %d | %d of %d | %.2f |" % (
                folder, r["file"], "yes" if kind_ok else "no (%s)" % ((obj or {}).get("type", "") or "no read"),
                hits, n, quiet, given, len(marks), seconds_of(obj, wall) if obj else 0.0))
    return "\n".join(rows)


def parse_kinds(text):
    kinds = [k.strip().upper() for k in text.split(",") if k.strip()]
    unknown = [k for k in kinds if k not in KNOWN_KINDS]
    if unknown or not kinds:
        raise argparse.ArgumentTypeError("kinds are among %s, separated by commas" % ",".join(KNOWN_KINDS))
    return [k for k in KNOWN_KINDS if k in kinds]


def turned_of(variants):
    """Which images the turned rows count."""
    if len(variants) == 1:
        return " (by a quarter, of the %s variant)" % variants[0]
    return (" (by a quarter, of both variants)" if len(variants) == 2
            else " (by a quarter, of all %d variants)" % len(variants))


def parse_variants(text):
    variants = [v.strip() for v in text.split(",") if v.strip()]
    unknown = [v for v in variants if v not in VARIANTS]
    if unknown or not variants:
        raise argparse.ArgumentTypeError("variants are among %s, separated by commas" % ",".join(VARIANTS))
    return [v for v in VARIANTS if v in variants]


def variants_option(variants):
    """The --variants option that gives this set again, empty for the default."""
    return "" if list(variants) == list(DEFAULT_VARIANTS) else " --variants " + ",".join(variants)


def set_options(args):
    """The options that give this set and report again."""
    text = variants_option(args.variants)
    if list(args.kinds) != list(ALL_KINDS):
        text += " --kinds " + ",".join(args.kinds)
    if args.plain_cards:
        text += " --plain-cards"
    for flag in ("skip_specimens", "skip_samples", "skip_synthetic"):
        if getattr(args, flag):
            text += " --" + flag.replace("_", "-")
    return text


def zone_fields(lines, fmt):
    """The README's field cut and normalisation of a zone."""
    if fmt == "TD1":
        number, names = lines[0][5:14], lines[2][:30]
        nationality, birth, sex, expiry = lines[1][15:18], lines[1][0:6], lines[1][7], lines[1][8:14]
    else:
        number, names = lines[1][0:9], lines[0][5:]
        nationality, birth, sex = lines[1][10:13], lines[1][13:19], lines[1][20]
        expiry = lines[1][21:27]
    if "<<" in names:
        surname, given = names.split("<<", 1)
    else:
        surname, given = names, ""
    return {"number": number.replace("<", ""),
            "surname": surname.replace("<", " ").strip().replace("Ñ", "N"),
            "given": given.replace("<", " ").strip().replace("Ñ", "N"),
            "nationality": {"D": "DEU"}.get(nationality.replace("<", ""), nationality.replace("<", "")),
            "birth": birth,
            "sex": "" if sex == "<" else sex, "expiry": expiry}


def reader_date(text):
    """dd.mm.yyyy (any one-character separator) → YYMMDD; anything else unchanged."""
    if len(text) == 10 and text[2] == text[5]:
        return text[8:10] + text[3:5] + text[0:2]
    return text


def reader_zone_fields(fields):
    return {"number": fields.get("PASS_NO", ""), "surname": fields.get("SOYADI", "").strip(),
            "given": fields.get("ADI", "").strip(), "nationality": fields.get("PASS_UYRUK", ""),
            "birth": reader_date(fields.get("DOGUMTARIHI", "")),
            "sex": fields.get("PASS_CINSIYET", ""),
            "expiry": reader_date(fields.get("PASS_EXPIRE", ""))}


def engine_words(cli, image, env, timeout):
    """The words the engine gives the readers (`vesikon-cli words`), as a set."""
    try:
        out = subprocess.run([cli, "words", image], capture_output=True, text=True, env=env,
                             timeout=timeout).stdout
    except (OSError, subprocess.TimeoutExpired):
        return set()
    words = set()
    for line in out.splitlines():
        head, dot, text = line.partition(". ")
        if dot and head.isdigit():
            words.add(text.strip())
    return words


def measure_specimens(args, cli, env, misses):
    truth_path = os.path.join(args.specimens, "truth.jsonl")
    if not os.path.isfile(truth_path):
        return "(specimen set not found at %s)" % args.specimens, 0
    with open(truth_path, encoding="utf-8") as f:
        truth = [json.loads(line) for line in f if line.strip() and json.loads(line).get("mrz")]
    images = [os.path.join(args.specimens, "images", t["file"]) for t in truth]
    results = read_images(cli, images, env, args.batch, args.timeout)
    # each distinct zone counts once over its copies
    copies = defaultdict(int)
    for t in truth:
        copies[tuple(t["mrz"])] += 1

    tallies = defaultdict(Tally)
    zone_exact = defaultdict(lambda: [0.0, 0.0])
    # The zone lines the engine hands the readers, before any reader's rules:
    # among the words `vesikon-cli words` lists, or, where that command's
    # own reading of the file differs from the read's (it reads the file as
    # it is, the read a grey copy at the configured resolution), as the
    # readers' line boxes show them.
    engine_exact = defaultdict(float)
    engine_missed = []
    listed = {path: engine_words(cli, path, env, args.timeout) for path in images}
    for t, path in zip(truth, images):
        obj, wall, error = results[path]
        want_type = specimen_type(t["format"], t["mrz"][0])
        got_type = obj.get("type", "") if obj else ""
        got = (obj or {}).get("fields", {}) or {}
        kind_ok = got_type == want_type
        want = zone_fields(t["mrz"], t["format"])
        have = reader_zone_fields(got)
        keys = specimen_fields(t["format"], want_type)
        hits = sum(1 for k in keys if have[k] == want[k])
        for k in keys:
            if have[k] != want[k]:
                misses.append({"file": "specimen " + t["file"], "field": k, "want": want[k], "got": have[k]})
        if not kind_ok:
            misses.append({"file": "specimen " + t["file"], "field": "(type)", "want": want_type,
                           "got": got_type or error})
        secs = seconds_of(obj, wall) if obj else None
        lines = [got.get("PASS_LINE%d" % i, "").replace(" ", "") for i in (1, 2, 3)][:len(t["mrz"])]
        exact = [l.replace("Ñ", "N") for l in t["mrz"]] == lines
        read_all = exact or all(l.replace("Ñ", "N") in listed[path] for l in t["mrz"])
        if not read_all:
            engine_missed.append(t["file"])
        for label, weight in (("all images", 1.0), ("distinct zones", 1.0 / copies[tuple(t["mrz"])])):
            for fmt in (t["format"], "ALL"):
                tallies[(label, fmt)].add(kind_ok, hits, len(keys), secs, weight)
                zone_exact[(label, fmt)][0] += weight * exact
                zone_exact[(label, fmt)][1] += weight
                engine_exact[(label, fmt)] += weight * read_all

    lines = [TABLE_HEAD.replace("| Seconds per document |",
                                "| Seconds per document | Zone lines exact | Zone lines read exact |")
             .replace("|---|---|---|---|---|---|---|", "|---|---|---|---|---|---|---|---|---|")]
    for label in ("all images", "distinct zones"):
        for fmt in ("TD3", "MRVA", "TD2", "MRVB", "TD1", "ALL"):
            if (label, fmt) not in tallies:
                continue
            z = zone_exact[(label, fmt)]
            kind = fmt if fmt != "ALL" else "all formats"
            lines.append(tallies[(label, fmt)].row("specimens, " + label, kind) +
                         " %.1f %% | %.1f %% |" % (100.0 * z[0] / z[1],
                                                   100.0 * engine_exact[(label, fmt)] / z[1]))
    hundreds = [t["file"] for t in truth if t["file"].startswith("100_")]
    lines.append("")
    lines.append("Zone lines read exact by the engine: %d of %d images, %d of %d named 100_*; "
                 "not read exact: %s." % (
                     len(truth) - len(engine_missed), len(truth),
                     len(hundreds) - len([f for f in engine_missed if f in hundreds]), len(hundreds),
                     ", ".join(engine_missed) or "none"))
    return "\n".join(lines), len(truth)


def plain_tesseract(image, lang):
    t0 = time.monotonic()
    proc = subprocess.run(["tesseract", image, "stdout", "-l", lang], capture_output=True, text=True)
    return proc.stdout, time.monotonic() - t0


def measure_tesseract_baseline(args, misses):
    """What the plain tesseract command gives, without the program: zone lines
    found character for character (blanks removed), and for the Turkish card the
    expected field values found as text. A floor for the engine plugin's work."""
    if shutil.which("tesseract") is None:
        return "(tesseract not installed)"
    rows = []
    groups = defaultdict(lambda: [0, 0, 0, 0, 0.0])  # items hit, items, docs all hit, docs, seconds
    set_dir = os.path.join(args.work, "set")
    truth = []
    if not args.skip_synthetic:
        with open(os.path.join(set_dir, "truth.jsonl"), encoding="utf-8") as f:
            truth += [(os.path.join(set_dir, t["file"]), t) for t in map(json.loads, f) if t]
    if not args.skip_specimens and os.path.isfile(os.path.join(args.specimens, "truth.jsonl")):
        with open(os.path.join(args.specimens, "truth.jsonl"), encoding="utf-8") as f:
            for t in map(json.loads, f):
                if t.get("mrz"):
                    t = dict(t, kind="specimen " + t["format"], variant="specimen", turn=0,
                             zone=[l.replace("Ñ", "N") for l in t["mrz"]])
                    truth.append((os.path.join(args.specimens, "images", t["file"]), t))
    for n, (path, t) in enumerate(truth, 1):
        print("\r  tesseract %d / %d" % (n, len(truth)), end="", file=sys.stderr, flush=True)
        lang = "tur" if t["kind"] == "TC" else "eng"
        text, secs = plain_tesseract(path, lang)
        compact = [l.replace(" ", "") for l in text.splitlines()]
        if t.get("zone"):
            wanted = t["zone"]
            hit = [w in compact for w in wanted]
        else:
            wanted = [v for v in t["fields"].values() if v and not (t["side"] == "front" and v in ("TC", "M", "F"))]
            hit = [w in text for w in wanted]
        key = (t["kind"], t["variant"] + (", turned" if t["turn"] else ""))
        g = groups[key]
        g[0] += sum(hit); g[1] += len(hit); g[2] += all(hit); g[3] += 1; g[4] += secs
    print("", file=sys.stderr)
    rows.append("| Kind | Images | Lines or values found exactly | Images with all found | Seconds per image |")
    rows.append("|---|---|---|---|---|")
    for (kind, variant), g in sorted(groups.items()):
        rows.append("| %s, %s | %d | %.1f %% | %.1f %% | %.2f |" % (
            KIND_NAMES.get(kind, kind), variant, g[3], 100.0 * g[0] / max(g[1], 1),
            100.0 * g[2] / max(g[3], 1), g[4] / max(g[3], 1)))
    return "\n".join(rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(root, "build"), help="build folder (default: build)")
    p.add_argument("--count", type=int, default=40, help="documents per kind (default 40)")
    p.add_argument("--seed", type=int, default=1, help="seed of the fixture set (default 1)")
    p.add_argument("--work", default=None, help="folder for the set and results (default: a temporary one)")
    p.add_argument("--specimens", default=None,
                   help="the MRZ specimen set (default ../shared/benchmarks/mrz-specimens beside "
                        "the source tree, or beside its parent for a worktree)")
    p.add_argument("--samples", default=None,
                   help="the real images with truth (default ../shared/samples beside the source "
                        "tree, or beside its parent for a worktree)")
    p.add_argument("--skip-synthetic", action="store_true")
    p.add_argument("--skip-specimens", action="store_true")
    p.add_argument("--skip-samples", action="store_true")
    p.add_argument("--kinds", type=parse_kinds, default=list(ALL_KINDS),
                   help="kinds of the synthetic set, among %s (default: all but OLDZ)" % ",".join(KNOWN_KINDS))
    p.add_argument("--plain-cards", action="store_true",
                   help="draw every Turkish card on the readers' field tables, as sets were "
                        "drawn before the cards had styles")
    p.add_argument("--variants", type=parse_variants, default=list(DEFAULT_VARIANTS),
                   help="variants of the synthetic set to measure, among %s (default: all "
                        "but rough)" % ",".join(VARIANTS))
    p.add_argument("--batch", type=int, default=1, help="images per vesikon-cli call (default 1)")
    p.add_argument("--timeout", type=int, default=120, help="seconds allowed per image")
    p.add_argument("--markdown", help="write the report to this file as well")
    p.add_argument("--tesseract-baseline", action="store_true",
                   help="instead of vesikon-cli, measure what the plain tesseract command finds")
    args = p.parse_args()
    if args.specimens is None:
        candidates = [os.path.join(root, "..", "shared", "benchmarks", "mrz-specimens"),
                      os.path.join(root, "..", "..", "shared", "benchmarks", "mrz-specimens")]
        args.specimens = next((os.path.normpath(c) for c in candidates if os.path.isdir(c)),
                              os.path.normpath(candidates[0]))
    if args.samples is None:
        candidates = [os.path.join(root, "..", "shared", "samples"),
                      os.path.join(root, "..", "..", "shared", "samples")]
        args.samples = next((os.path.normpath(c) for c in candidates if os.path.isdir(c)),
                            os.path.normpath(candidates[0]))

    fixtures = find_program(args.build, "vesikon-fixtures")
    args.work = args.work or tempfile.mkdtemp(prefix="vesikon-accuracy-")
    os.makedirs(args.work, exist_ok=True)
    home = os.path.join(args.work, "home")
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, VESIKON_HOME=home, QT_QPA_PLATFORM="offscreen")

    misses = []
    if args.tesseract_baseline:
        if not args.skip_synthetic:
            set_dir = os.path.join(args.work, "set")
            shutil.rmtree(set_dir, ignore_errors=True)
            subprocess.run(fixture_command(args, fixtures, set_dir), check=True, env=env)
        report = ("Plain `tesseract IMAGE stdout -l eng` (`-l tur` for the Turkish card), measured "
                  "on %s with `python3 bench/accuracy.py --tesseract-baseline --count %d --seed %d%s`.\n\n%s\n"
                  % (time.strftime("%Y-%m-%d"), args.count, args.seed, set_options(args),
                     measure_tesseract_baseline(args, misses)))
        print(report)
        if args.markdown:
            with open(args.markdown, "w", encoding="utf-8") as f:
                f.write(report)
        return

    cli = find_program(args.build, "vesikon-cli")
    try:
        check_read_command(cli, env)
    except MissingReader as e:
        fail(str(e), 1)

    sections = ["Measured on %s with `%s`.\n" % (time.strftime("%Y-%m-%d"),
                "python3 bench/accuracy.py --count %d --seed %d%s"
                % (args.count, args.seed, set_options(args)))]
    if not args.skip_synthetic:
        table, n, turkish = measure_synthetic(args, cli, fixtures, env, misses)
        if turkish:
            sections.append("### Turkish cards (seed %d, %d cards per kind%s)\n\n%s\n"
                            % (args.seed, args.count,
                               ", every card drawn on the field tables" if args.plain_cards
                               else ", each card in a style of its own", turkish))
        sections.append("### Synthetic set (%d images, seed %d, %d documents per kind)\n\n%s\n"
                        % (n, args.seed, args.count, table))
    if not args.skip_samples:
        sections.append("### Real samples (../shared/samples)\n\n%s\n" % measure_samples(args, cli, env, misses))
    if not args.skip_specimens:
        table, n = measure_specimens(args, cli, env, misses)
        sections.append("### MRZ specimens (%d images)\n\n%s\n" % (n, table))
    report = "\n".join(sections)
    print(report)
    with open(os.path.join(args.work, "misses.jsonl"), "w", encoding="utf-8") as f:
        for m in misses:
            f.write(json.dumps(m, ensure_ascii=False) + "\n")
    print("%d misses listed in %s" % (len(misses), os.path.join(args.work, "misses.jsonl")), file=sys.stderr)
    if args.markdown:
        with open(args.markdown, "w", encoding="utf-8") as f:
            f.write(report)


if __name__ == "__main__":
    main()
