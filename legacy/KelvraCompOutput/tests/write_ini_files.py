"""Writes a brick wall job file and a brick catalogue with Python's
configparser (names kept in their case), as the brick wall input program
writes them: write_ini_files.py FOLDER JSON, where JSON holds
{"catalogue": {type: {key: value}}, "job": name, "marks": {mark: {key: value}}},
and "files": {file name: {section: {key: value}}} for any other ini file.
"""
import configparser
import json
import os
import sys


def write(path, sections):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    for name, keys in sections.items():
        ini[name] = {k: str(v) for k, v in keys.items()}
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        ini.write(f, space_around_delimiters=False)


def main():
    folder = sys.argv[1]
    spec = json.loads(sys.argv[2])
    if "catalogue" in spec:
        write(os.path.join(folder, "BrickWallData.dta"), spec["catalogue"])
    if "marks" in spec:
        sections = {"Marks": {m: "1" for m in spec["marks"]}}
        sections.update({m: keys for m, keys in spec["marks"].items() if keys is not None})
        write(os.path.join(folder, spec.get("job", "JOB") + ".BRK"), sections)
    for name, sections in spec.get("files", {}).items():
        write(os.path.join(folder, name), sections)


main()
