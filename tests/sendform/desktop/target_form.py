#!/usr/bin/python3
"""A small GTK 3 data-entry form that other programs type into over the
accessibility bus. Usage: target_form.py READY_FILE VALUES_FILE

When shown it writes READY_FILE: the screen centre of each control, as JSON.
Its default button "Kaydet" (pressed by Enter in an entry) counts its presses.
Then, five times a second, it writes VALUES_FILE: what each control holds.
SIGUSR1 makes it stop answering for a minute.
"""
import json
import os
import sys
import time

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

FIELDS = [("adi", "Adı"), ("soyadi", "Soyadı"), ("dogum", "Doğum Tarihi"), ("oda", "Oda No")]
COUNTRIES = ["TÜRKİYE", "ALMANYA", "FRANSA", "İNGİLTERE"]


def write_json(path, data):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
    os.replace(tmp, path)


def main():
    ready_file, values_file = sys.argv[1], sys.argv[2]
    GLib.set_prgname("vesikon-test-form")
    GLib.set_application_name("vesikon-test-form")
    window = Gtk.Window(title="Misafir Kayıt")
    window.move(40, 40)
    grid = Gtk.Grid(column_spacing=8, row_spacing=8, margin=12)
    window.add(grid)
    controls = {}
    for row, (key, label) in enumerate(FIELDS):
        grid.attach(Gtk.Label(label=label, xalign=0), 0, row, 1, 1)
        entry = Gtk.Entry(width_chars=24)
        entry.set_activates_default(True)  # Enter in an entry presses "Kaydet"
        grid.attach(entry, 1, row, 1, 1)
        controls[key] = entry
    grid.attach(Gtk.Label(label="Uyruk", xalign=0), 0, len(FIELDS), 1, 1)
    combo = Gtk.ComboBoxText()
    for name in COUNTRIES:
        combo.append_text(name)
    grid.attach(combo, 1, len(FIELDS), 1, 1)
    controls["uyruk"] = combo
    presses = {"saved": 0}
    save = Gtk.Button(label="Kaydet")
    save.set_can_default(True)
    save.connect("clicked", lambda _b: presses.update(saved=presses["saved"] + 1))
    grid.attach(save, 1, len(FIELDS) + 1, 1, 1)
    window.set_default(save)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()

    def centre(widget):
        ox, oy = window.get_window().get_origin()[1:]
        x, y = widget.translate_coordinates(window, 0, 0)
        alloc = widget.get_allocation()
        return [ox + x + alloc.width // 2, oy + y + alloc.height // 2]

    def report_ready():
        write_json(ready_file, {k: centre(w) for k, w in controls.items()})
        return False

    def report_values():
        values = {k: controls[k].get_text() for k, _ in FIELDS}
        values["uyruk"] = combo.get_active()
        values["saved"] = presses["saved"]
        values["focus"] = type(window.get_focus()).__name__ if window.get_focus() else ""
        write_json(values_file, values)
        return True

    GLib.timeout_add(300, report_ready)
    GLib.timeout_add(200, report_values)
    def freeze():
        # A program that stops answering: its main loop (and so the
        # accessibility bus) sleeps.
        time.sleep(60)
        return True

    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 15, Gtk.main_quit)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, 10, freeze)
    Gtk.main()


if __name__ == "__main__":
    main()
