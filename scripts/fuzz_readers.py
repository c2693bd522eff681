#!/usr/bin/env python3
"""Mutation fuzzing of the readers of outside files beside the position's input (run by hand,
never in CI), each through the program's own road under the sanitizer build:

  load-text     the text import of the internal-forces page ("#S" block), in a scripted session
                that imports the mutant and saves; the saved input is then verified with -refresh
  event-script  the event script of the headless window library (sessions of jxec3 and of
                jxec3-single that edit and save); the saved input is then verified with -refresh
  annex-data    the built-in annex file DATA/NAD/Deutschland.NAD, through a -refresh run
  annex-user    a user annex DRAM/NADS/1.NAD that the position names, through a -refresh run
  profile-table the profile table DATA/PROFIL, through the -refresh run of examples/haunch
  profile-db    the profile database DATA/ProfilData.bin (the profile manager's stand-in
                present in EXEC), through the -refresh run of examples/haunch

The single-component document (jxec3-single FILE) is fuzzed by fuzz_refresh.py with the
example examples/single_component.

    python3 scripts/fuzz_readers.py --build build-test --out /tmp/fuzz-readers --jobs 3 --budget 400

A fault is what fuzz_refresh.py reports (sanitizer report, signal, time-out, undocumented exit
code, a read error that changed the input, "nan"/"inf" in the list) and, after a session that
saved, an input that no longer verifies ("saved-input-unreadable") or a list with "nan"/"inf".
Each fault's files stay in OUT/faults/<reader>-<kind>-<n>/; OUT/summary.txt holds the counts
per reader and one line per distinct fault.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no cache folder left in scripts/
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fuzz_refresh import classify, common_arguments, first_own_frame, structural_mutants, token_mutants  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# A non-finite number as a token of its own; a name typed as "nan" is padded with '~' in the
# input and joined to markup in the list, and so is not taken for one.
NON_FINITE_TOKEN = re.compile(rb"(?:^|[\s=(])[-+]?(?:nan|inf|infinity)(?=$|[\s,;)])", re.IGNORECASE | re.MULTILINE)

# Screen places of the position's session (the program's 1280 x 1024 sheet): the loads page's
# "ASCII" text-import button, the file prompt's name field, the toolbar's end button and the end
# dialog's OK with "speichern und beenden".
ASCII_BUTTON = (638, 212)
FILE_FIELD = (500, 518)
END_BUTTON = (1249, 27)
END_OK = (740, 570)


def import_script(path):
    return (
        f"tab 10004\nclick {ASCII_BUTTON[0]} {ASCII_BUTTON[1]}\nmove {ASCII_BUTTON[0]} {ASCII_BUTTON[1] + 48}\n"
        f"key Enter\nclick {FILE_FIELD[0]} {FILE_FIELD[1]}\nvalue {path}\nkey Enter\n"
        f"click {END_BUTTON[0]} {END_BUTTON[1]}\nclick {END_OK[0]} {END_OK[1]}\nend\n"
    )


# The example position's node table takes nine values a combination.
LOAD_TEXT_SEEDS = [
    ("crlf", "Schnittgrößen\r\n#S\r\n10;20;30;40;50;60;70;80;90 LK1\r\n1 2 3 4 5 6 7 8 9\r\n".encode("cp850")),
    ("commas", b"Kopf\n#S\n1,5;-2,25;3;4;5;6;7;8;9 Lk A\n-100 0 20 0 50 0 80 0 0\n0 0 0 0 0 0 0 0 0 leer\n"),
]

# A session on the right connection's and the loads page's fields and cells, then save; and
# one on the stand-alone checks' partial factors and tabs, then OK.
SESSION_SEEDS = [
    (
        "jxec3",
        "tab 10003\nclick 320 256\nvalue 25\nclick 760 134\nvalue 4\nclick 760 257\nvalue 80\n"
        "click 209 460\nvalue 5\nclick 25 142\nclick 49 569\nvalue 50\ntab 10004\nclick 94 319\n"
        "value 12.5\nclick 178 319\nvalue@Tab -60\nvalue 30\nclick 940 341\nvalue Neu\ntab 10005\n"
        "idle 3\ntab 10002\nwheel -3\n"
        f"click {END_BUTTON[0]} {END_BUTTON[1]}\nclick {END_OK[0]} {END_OK[1]}\nend\n",
    ),
    (
        "jxec3-single",
        "click 321 491\nclick 585 514\nvalue 1.05\nclick 585 558\nvalue 1.3\nclick 348 429\nvalue Probe\n"
        "click 443 185\nidle 2\nclick 836 185\nidle 2\nclick 1125 876\nanswer yes\nend\n",
    ),
]


# What a field may be given beside numbers: non-finite and out-of-range numbers, control
# characters (the script's escapes), the quote bytes of stored strings, format directives,
# texts longer than any field.
SCRIPT_TEXTS = ["nan", "-inf", "1e308", "-1e308", "0x1p9", "A\\tB", "A\\nB", "A\\rB", "«»", "~", "%s%n", "9" * 400, "X" * 5000]


def script_text_mutants(name, text):
    """Each text of a value, type or clipboard line replaced by each of SCRIPT_TEXTS."""
    lines = text.split("\n")
    for i, line in enumerate(lines):
        word = line.split(" ", 1)[0]
        if word.split("@")[0] not in ("value", "type", "clipboard"):
            continue
        for k, v in enumerate(SCRIPT_TEXTS):
            mutated = lines[:i] + [word + " " + v] + lines[i + 1 :]
            yield f"{name}:line-{i + 1}-text-{k}", "\n".join(mutated).encode()


def file_mutants(name, data):
    # The seed itself first: a fault there is none of the reader's.
    yield f"{name}:seed", data
    yield from structural_mutants(name, data)
    yield from token_mutants(name, data)


# Special values of a 4-byte float in a record.
FLOAT_BYTES = [struct.pack("<f", v) for v in (float("nan"), float("inf"), float("-inf"), 3.0e38, -1.0, 0.0)]


def record_mutants(name, data, size, targets, rng):
    """Mutants of a file of fixed-size records: cuts, target records with special values in
    every 4-byte slot and every header byte, duplicated, swapped and reversed records, byte
    flips."""
    n = len(data) // size
    yield f"{name}:seed", data
    for cut in sorted({0, 1, size - 1, size, size + 1, len(data) // 2, len(data) - size // 2, len(data) - 1}):
        yield f"{name}:cut-{cut}", data[:cut]
    for t in targets:
        rec = data[t * size : (t + 1) * size]
        for offset in range(0, size - 3, 4):
            for k, fb in enumerate(FLOAT_BYTES):
                mutated = rec[:offset] + fb + rec[offset + 4 :]
                yield f"{name}:rec-{t}-at-{offset}-float-{k}", data[: t * size] + mutated + data[(t + 1) * size :]
        for offset in range(0, min(size, 24)):
            for b in (0x00, 0x27, 0x28, 0x7F, 0xFF):
                mutated = rec[:offset] + bytes([b]) + rec[offset + 1 :]
                yield f"{name}:rec-{t}-byte-{offset}={b}", data[: t * size] + mutated + data[(t + 1) * size :]
        yield f"{name}:rec-{t}-doubled", data[: (t + 1) * size] + rec + data[(t + 1) * size :]
        if t + 1 < n:
            nxt = data[(t + 1) * size : (t + 2) * size]
            yield f"{name}:rec-{t}-swapped", data[: t * size] + nxt + rec + data[(t + 2) * size :]
    yield f"{name}:reversed", b"".join(data[i * size : (i + 1) * size] for i in reversed(range(n)))
    yield f"{name}:garbage", bytes(rng.randrange(256) for _ in range(len(data)))
    for k in range(40):
        mutated = bytearray(data)
        for _ in range(rng.randint(1, 50)):
            mutated[rng.randrange(len(mutated))] = rng.randrange(256)
        yield f"{name}:flips-{k}", bytes(mutated)


def annex_sections(text):
    """The sections of an annex file by their "#ECn" line, each its lines behind it."""
    sections, current = {}, None
    for line in text.split(b"\n"):
        if line.startswith(b"#EC"):
            current = line.strip().decode()
            sections[current] = []
        elif current:
            sections[current].append(line)
    return {k: b"\n".join(v).strip(b"\n") + b"\n" for k, v in sections.items()}


def legacy_definition_file(german):
    """An old definition file of two sets ("Nord" with the German values, "Sued" with one
    factor changed), made of the built-in annex's sections in the old block layout."""
    s = annex_sections(german)
    pairs = " Lastfaktoren 1\n" + " 1.35 1.00\n" * 28 + " 0.70 0.50 0.30\n" * 12
    block = s["#EC2"] + b" EC3 Parameter 5\n" + s["#EC3"] + b" EC5 Parameter\n" + s["#EC5"] + pairs.encode()
    return b"Alte Definitionen\n#NAD 3 \xaeNord\xaf\n" + block + b"#NAD 4\n \xaeSued\xaf\n" + block.replace(b" 1.250000", b" 1.300000", 1)


def profile_db_record(data, name):
    """Index of the database record whose main name is name (names stored rotated)."""
    for i in range(len(data) // 200):
        r = data[i * 200 : (i + 1) * 200]
        rot = r[0] & 0x0F
        main = bytes(((b >> rot) | (b << (8 - rot))) & 0xFF if rot else b for b in r[5 : 5 + r[1]])
        if main.replace(b" ", b"") == name:
            return i
    return 0


def profile_table_row(data, name):
    for i in range(len(data) // 160):
        if data[i * 160 : i * 160 + 16].replace(b" ", b"") == name:
            return i
    return 0


class Reader:
    """One reader: its mutants and where a mutant goes. kind 'refresh': the mutant is placed
    and the example's -refresh run made; 'session': a scripted session, then -refresh."""

    def __init__(self, name, example, mutants, place, session=None, application=""):
        self.name, self.example, self.mutants, self.place = name, example, mutants, place
        self.session, self.application = session, application


def build_readers(build, rng):
    data = os.path.join(build, "DATA")
    readers = {}

    def load_text_mutants():
        for label, seed in LOAD_TEXT_SEEDS:
            yield from file_mutants(f"lasten-{label}", seed)

    readers["load-text"] = Reader(
        "load-text", "position", load_text_mutants, lambda w, m: ("lasten.txt", m), session=("jxec3", lambda w: import_script(os.path.join(w, "lasten.txt")))
    )

    def script_mutants():
        for program, text in SESSION_SEEDS:
            for label, m in file_mutants(f"script-{program}", text.encode()):
                yield label, (program, m)
            for label, m in script_text_mutants(f"script-{program}", text):
                yield label, (program, m)

    readers["event-script"] = Reader("event-script", "position", script_mutants, None, session="script")

    german = open(os.path.join(data, "NAD", "Deutschland.NAD"), "rb").read()
    readers["annex-data"] = Reader(
        "annex-data", "position", lambda: file_mutants("Deutschland.NAD", german), lambda w, m: ("DATA/NAD/Deutschland.NAD", m)
    )
    user = german.replace(b"\xaeDeutschland\xaf", b"\xaeNutzer\xaf")
    readers["annex-user"] = Reader("annex-user", "position", lambda: file_mutants("1.NAD", user), lambda w, m: ("dram/NADS/1.NAD", m))

    legacy = legacy_definition_file(german)
    readers["annex-legacy"] = Reader(
        "annex-legacy", "position", lambda: file_mutants("NADs-EC2.DEF", legacy), lambda w, m: ("dram/NADs-EC2.DEF", m)
    )

    # The two profile files: fixed-size records, the haunch's beam IPE300 the target record.
    for reader, file, size, find in (("profile-table", "PROFIL", 160, profile_table_row), ("profile-db", "ProfilData.bin", 200, profile_db_record)):
        content = open(os.path.join(data, file), "rb").read()
        readers[reader] = Reader(
            reader,
            "haunch",
            lambda file=file, content=content, size=size, find=find: record_mutants(file, content, size, [find(content, b"IPE300")], rng),
            lambda w, m, file=file: ("DATA/" + file, m),
        )
    return readers


def linked_folder(source, target, replace=None):
    """target with a link to every entry of source; replace (a relative path) becomes a copy
    of its folders down to the file, which the caller writes."""
    os.makedirs(target)
    for entry in os.listdir(source):
        os.symlink(os.path.join(source, entry), os.path.join(target, entry))
    if replace:
        parts = replace.split("/")
        here_src, here = source, target
        for part in parts[:-1]:
            here_src = os.path.join(here_src, part)
            here = os.path.join(here, part)
            os.remove(here)
            os.makedirs(here)
            for entry in os.listdir(here_src):
                os.symlink(os.path.join(here_src, entry), os.path.join(here, entry))
        leaf = os.path.join(here, parts[-1])
        if os.path.lexists(leaf):
            os.remove(leaf)
        return leaf
    return None


def run(cmd, work, env, timeout):
    p = subprocess.run(["timeout", str(timeout)] + cmd, cwd=work, env=env, stdin=subprocess.DEVNULL, capture_output=True)
    return p.returncode, p.stderr.decode("utf-8", "replace")


def run_one(job):
    index, reader, label, content, opts = job
    work = tempfile.mkdtemp(prefix="jxrd-", dir=opts.scratch)
    try:
        src = os.path.join(ROOT, "examples", reader.example)
        for f in ("P1_01.INP", "P1_01.TXT"):
            shutil.copy(os.path.join(src, f), os.path.join(work, f))
        for d in ("temp", "dram"):
            os.makedirs(os.path.join(work, d))
        bin_dir, data_dir = os.path.join(opts.build, "bin"), os.path.join(opts.build, "DATA")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "JX_APPLICATION_NUMBER", "JX_UI_SCRIPT")}
        env.update(
            TEMP=os.path.join(work, "temp"),
            DRAM=os.path.join(work, "dram"),
            JX_UI_TRANSCRIPT=os.path.join(work, "transcript"),
            JX_LOCAL_TIME="2026-01-01 12:00",
            ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=86",
            UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87",
        )
        placed = None
        if reader.name == "profile-db":
            # The profile manager's program present: the library rows come from the database.
            bin_dir = os.path.join(work, "EXEC")
            linked_folder(os.path.join(opts.build, "bin"), bin_dir)
            open(os.path.join(bin_dir, "Welvex.exe"), "w").close()
        if reader.name in ("annex-user", "annex-legacy"):
            # The position names the user annex (the legacy file's first set after its
            # conversion).
            name = b"\xaeNutzer\xaf" if reader.name == "annex-user" else b"\xaeNord\xaf"
            with open(os.path.join(work, "P1_01.INP"), "rb") as fh:
                text = fh.read().replace(b"\xaeDeutschland\xaf", name)
            with open(os.path.join(work, "P1_01.INP"), "wb") as fh:
                fh.write(text)
        program = "jxec3"
        if reader.place is not None:
            rel, data = reader.place(work, content)
            if rel.startswith("DATA/"):
                data_dir = os.path.join(work, "DATA")
                placed = linked_folder(os.path.join(opts.build, "DATA"), data_dir, rel[5:])
            else:
                placed = os.path.join(work, rel)
                os.makedirs(os.path.dirname(placed), exist_ok=True)
            if data is not None:
                with open(placed, "wb") as fh:
                    fh.write(data)
        env.update(EXEC=bin_dir, DATA=data_dir)
        input_before = open(os.path.join(work, "P1_01.INP"), "rb").read()
        kind, rc, stderr = None, 0, ""
        if reader.session:
            if reader.session == "script":
                program, script = content
            else:
                program, make = reader.session
                script = make(work).encode()
            with open(os.path.join(work, "script"), "wb") as fh:
                fh.write(script)
            env["JX_UI_SCRIPT"] = os.path.join(work, "script")
            if program == "jxec3-single":
                shutil.copy(os.path.join(ROOT, "examples", "single_component", "SC.EIN"), os.path.join(work, "SC.EIN"))
                cmd = [os.path.join(opts.build, "bin", "jxec3-single"), "SC.EIN"]
            else:
                cmd = [os.path.join(opts.build, "bin", "jxec3"), "P1", "5", "1", "1"]
            rc, stderr = run(cmd, work, env, opts.timeout)
            kind = classify(rc, stderr, False, b"", 0.0, opts.timeout, True)
            if kind is None and rc == 2:
                kind = None  # a document that cannot be saved ends so; the check below decides
            del env["JX_UI_SCRIPT"]
        if kind is None:
            if program == "jxec3-single":
                rc2, stderr2 = run([os.path.join(opts.build, "bin", "jxec3-single"), "SC.EIN", "-refresh"], work, env, opts.timeout)
                listing = os.path.join(work, "SC_01.OLI")
            else:
                if reader.application:
                    env["JX_APPLICATION_NUMBER"] = reader.application
                rc2, stderr2 = run([os.path.join(opts.build, "bin", "jxec3"), "P1", "5", "1", "1", "-refresh"], work, env, opts.timeout)
                listing = os.path.join(work, "P1_01.OLI")
            list_text = open(listing, "rb").read() if os.path.exists(listing) else b""
            changed = placed is not None and content is not None and reader.place is not None and os.path.exists(placed) and open(placed, "rb").read() != reader.place(work, content)[1]
            kind = classify(rc2, stderr2, changed, b"", 0.0, opts.timeout, os.path.exists(listing))
            if kind is None and NON_FINITE_TOKEN.search(list_text):
                kind = "non-finite-in-list"
            if kind is None and changed:
                # An outside file is read, never written, whether it reads or not.
                kind = "input-changed"
            if kind is None and reader.session and rc2 != 1:
                # The session's saved input must verify as before.
                kind = "saved-input-unreadable"
            if kind is None and NON_FINITE_TOKEN.search(open(os.path.join(work, "P1_01.INP"), "rb").read()):
                kind = "non-finite-in-input"
            converted = os.path.join(work, "dram", "NADS")
            converting = reader.name == "annex-legacy" and kind is None and os.path.isdir(converted)
            for f in sorted(os.listdir(converted)) if converting else []:
                if NON_FINITE_TOKEN.search(open(os.path.join(converted, f), "rb").read()):
                    kind = "non-finite-in-converted-annex"
            rc, stderr = rc2, stderr + stderr2
        result = (index, reader.name, label, rc, kind, first_own_frame(stderr) if kind else "")
        if opts.keep:
            keep = os.path.join(opts.out, "kept", f"{reader.name}-{index}")
            shutil.copytree(work, keep, symlinks=True, ignore=shutil.ignore_patterns("EXEC"))
            with open(os.path.join(keep, "stderr"), "w") as fh:
                fh.write(f"{reader.name} {label} rc={rc}\n{stderr[-6000:]}")
        if kind:
            keep = os.path.join(opts.out, "faults", f"{reader.name}-{kind}-{index}")
            shutil.copytree(work, keep, symlinks=True, ignore=shutil.ignore_patterns("EXEC"))
            with open(os.path.join(keep, "stderr"), "w") as fh:
                fh.write(f"{reader.name} {label} rc={rc}\n{stderr[-6000:]}")
            with open(os.path.join(keep, "input-before"), "wb") as fh:
                fh.write(input_before)
        return result
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    common_arguments(ap, "/tmp/jxec3-fuzz-readers", 30, "mutants per reader (0: every mutant)")
    ap.add_argument("--reader", default="", help="only the readers whose name contains this text")
    ap.add_argument("--keep", action="store_true", help="keep every run's folder in OUT/kept/ (to look at a road)")
    opts = ap.parse_args()
    opts.build = os.path.abspath(opts.build)
    os.makedirs(opts.out, exist_ok=True)
    opts.scratch = tempfile.mkdtemp(prefix="jxrd-scratch-")
    rng = random.Random(opts.seed)
    readers = build_readers(opts.build, rng)
    jobs = []
    for name, reader in readers.items():
        if opts.reader not in name:
            continue
        mutants = [(label, m) for label, m in reader.mutants() if opts.only in label]
        rng.shuffle(mutants)
        if opts.budget:
            mutants = mutants[: opts.budget]
        jobs += [(reader, label, m) for label, m in mutants]
    rng.shuffle(jobs)
    jobs = [(i, r, label, m, opts) for i, (r, label, m) in enumerate(jobs)][opts.start : opts.start + opts.count if opts.count else None]
    print(f"{len(jobs)} mutants, {opts.jobs} at a time", flush=True)
    runs, counts, signatures = {}, {}, {}
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        for n, (index, reader, label, rc, kind, frame) in enumerate(pool.map(run_one, jobs), 1):
            runs[reader] = runs.get(reader, 0) + 1
            if kind:
                counts[(reader, kind)] = counts.get((reader, kind), 0) + 1
                if (reader, kind, frame) not in signatures:
                    signatures[(reader, kind, frame)] = (label, index)
                    print(f"FAULT {reader} {kind} at {frame}: {label} (faults/{reader}-{kind}-{index})", flush=True)
            if n % 100 == 0:
                print(f"... {n} run", flush=True)
    shutil.rmtree(opts.scratch, ignore_errors=True)
    with open(os.path.join(opts.out, "summary.txt"), "w") as fh:
        for reader, n in sorted(runs.items()):
            faults = {k: c for (r, k), c in counts.items() if r == reader}
            fh.write(f"{reader}: {n} mutants, faults {faults}\n")
        for (reader, kind, frame), (label, index) in sorted(signatures.items()):
            fh.write(f"{reader} {kind} {frame} {label} faults/{reader}-{kind}-{index}\n")
    print(open(os.path.join(opts.out, "summary.txt")).read())
    return 1 if counts else 0


if __name__ == "__main__":
    sys.exit(main())
