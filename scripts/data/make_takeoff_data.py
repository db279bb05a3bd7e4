#!/usr/bin/env python3
"""Writes the takeoff's reference data into data/: the default load
profiles of a new job, the wall-type tables and the stock order lengths.

Run from anywhere: python3 scripts/data/make_takeoff_data.py
Every file is ini-style text in Windows-1252 with CR LF line ends. The
numbers and where they come from are described in data/<file>.README.md.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))


def ini_text(sections):
    """sections: list of (name, [(key, value), ...])"""
    lines = []
    for name, entries in sections:
        lines.append("[%s]" % name)
        for key, value in entries:
            lines.append("%s=%s" % (key, value))
        lines.append("")
    return ("\r\n".join(lines)).encode("cp1252")


def write(name, data):
    with open(os.path.join(DATA, name), "wb") as f:
        f.write(data)


# Imposed actions of a dwelling (AS/NZS 1170.1 Table 3.1, type A): floors
# 1.5 kPa and 1.8 kN, balconies 2.0 kPa. Dead loads are masses in kg/m^2,
# the unit the job keeps its default dead loads in (1 kPa is about 102
# kg/m^2): a light floor (19 mm particleboard 15 with joists and a
# plasterboard ceiling below 12, rounded up to 40), a lower floor without
# ceiling 30, a framed wall with linings 36 rounded to 40, a plasterboard
# ceiling with battens 15, a balcony deck 50.
FLOOR = [("FloorLL", "1.5"), ("BalconyLL", "2"), ("FloorPL", "1.8"), ("UppFloorDL", "40"),
         ("LowFloorDL", "30"), ("WallDL", "40"), ("CeilingDL", "15"), ("BalconyDL", "50"),
         ("SnowLoad", "0")]


def profile(roof, alt_roof, wind, cyclonic, snow=None):
    entries = list(FLOOR)
    if snow is not None:
        entries = [(k, v) if k != "SnowLoad" else (k, snow) for k, v in entries]
    entries += [("RoofDL", roof), ("AltRoofDL", alt_roof), ("WindSpeedUltimate", wind),
                ("Cyclonic", "1" if cyclonic else "0"), ("Temperature", "0")]
    return entries


# The client profile a fresh install offers: the settings the client
# details dialog saves for a profile, in the order it writes them, for a
# single dwelling with no client named. Its loads are those of the load
# profile "Standard" under the dialog's row keys (dead loads in kg/m^2).
CLIENT_PROFILE = "Standard House"
ALL_CLIENT_PROFILES = "ALL CLIENT PROFILES"
# the dialog's load rows and the load-profile keys they stand for
CLIENT_LOAD_KEYS = [("RDL", "RoofDL"), ("R2DL", "AltRoofDL"), ("BDL", "BalconyDL"), ("CDL", "CeilingDL"),
                    ("UFDL", "UppFloorDL"), ("LFDL", "LowFloorDL"), ("WDL", "WallDL"), ("FLL", "FloorLL"),
                    ("FPL", "FloorPL"), ("BLL", "BalconyLL"), ("SL1", "SnowLoad")]


def default_timber(prefix, species, grade, depth, width, number=1):
    # untreated (class 2, the class a new job starts with), finish grade B
    return [(prefix + "Timber", species), (prefix + "Depth", str(depth)), (prefix + "Width", str(width)),
            (prefix + "Grade", grade), (prefix + "NumberOf", str(number)), (prefix + "GlueLamFinishGrade", "B"),
            (prefix + "LOSPTreaded", "0"), (prefix + "TreatmentClass", "2")]


def member_defaults(member, plural, spacing):
    # no hanger, no blocking, members from the outside of the area
    return [(member + "SelectedLabel", ""), (member + "BearLengthSelect", "0"), (member + "ApplyBlockingEdit", "0"),
            (member + "BlockingMaterialEdit", "0"), ("Default%sSpacingEdit" % member, str(spacing)),
            ("Place" + member, "0"), (member + "AlignmentEdit", "0"), ("Num%sEdit" % plural, "1"),
            (member + "BlockingoverInternalsupportsEdit", "0"), (member + "InternalBlockingAt", "0"),
            ("Half" + member + "Edit", "0"), ("First%sSpacingEdit" % member, "0"),
            ("First%sAlignEdit" % member, "0")]


def client_profile(loads, timbers, external_wall):
    """loads: the entries of a load profile; timbers: (species, grade,
    depth, width, number) of the joist, floor beam, rafter and roof beam
    groups. The default timbers are those of the shipped member models:
    floor joists and rafters 190 x 45 at 450 and 900 centres, floor beams
    and bearers as the bearer model, roof beams as the lintel model."""
    values = dict(loads)
    entries = [("ClientName", ""), ("ClientContact", ""), ("ClientEmail", ""), ("ClientFax", ""),
               ("ClientAddress", ""), ("ClientNumber", ""), ("JobName", ""), ("BuilderName", ""),
               ("BuildingClassification", "Class 1a"), ("Notes", ""),
               # no state: the job's state is chosen for each job
               ("BracketPriceList", "-1"),
               ("DefaultExternalWall", external_wall), ("DefaultInternalWall", "Internal 90"),
               ("UseMaximumStockLengths", "1"), ("OverrideMaximumStockLength", "0"),
               ("Timber Cost Increase", "0"), ("Metal Cost Increase", "0"), ("Cost Increase", "0"),
               ("CopyRight", "0"), ("EUROCODE Dynamics", "1"),
               # AS 1720.1 category 1: a house, where a failure is unlikely
               # to affect more than 25 m^2 of floor
               ("Structural Category", "1")]
    for prefix, t in zip(("Joist ", "Floor Beam ", "Rafter ", "Roof Beam "), timbers):
        entries += default_timber(prefix, *t)
    entries += [("SupplyJoistsCutToLengthEdit", "1"), ("AutoSelectIBeamsToSawSelect", "1"),
                ("CutIBeamsToSelect", "0"), ("SupplyRandomBlockingLengths", "0"),
                ("SupplyRandomBlockingLengthValue", "0")]
    entries += member_defaults("Joist", "Joists", 450)
    entries += member_defaults("Rafter", "Rafters", 900)
    entries += [("FloorBeamBearLengthSelect", "0"), ("FloorBeamSelectedLabel", "")]
    # stumps at 1800 under bearers of the shipped bearer model; an outline
    # of brick or framed walls carries no bearer of its own
    entries += [("ExternalIGWallBeamEdit", "0"), ("ExternalPlaceBearerAlongBoundaryEdit", "0"),
                ("ExternalPierSpacingEdit", "1800"), ("ExternalUseIGPiersEdit", "0"),
                ("InternalPierSpacingEdit", "1800"), ("InternalUseIGPiersSelect", "0"),
                ("InternalMemberModel", "Floor bearer"), ("ExternalMemberModel", "Floor bearer")]
    entries += [(row, values[key]) for row, key in CLIENT_LOAD_KEYS]
    entries += [("CurrCyclonic", values["Cyclonic"]), ("CurrWindSpeed", values["WindSpeedUltimate"]),
                ("EMCEdit", "0"), ("TemperatureSelect", values["Temperature"])]
    # no cost profile keys: the job keeps the cost profiles it has
    entries += [("Builders Notes", "")]
    return entries


def load_profiles():
    # Roofs: sheet steel with battens and insulation 20 kg/m^2; concrete
    # tiles with battens 60 kg/m^2. Ultimate wind speeds of the AS 4055
    # classes: N2 40 m/s, N3 50 m/s, C2 61 m/s.
    standard = profile("20", "60", "40", False)
    timbers = [("Radiata Pine", "MGP10", 190, 45), ("Seasoned Hardwood", "F17", 200, 75),
               ("Radiata Pine", "MGP10", 190, 45), ("Seasoned Hardwood", "F17", 200, 50)]
    return ini_text([
        ("Standard", standard),
        ("Heavy Roof", profile("60", "20", "40", False)),
        ("Exposed N3", profile("20", "60", "50", False)),
        ("Cyclonic C2", profile("20", "60", "61", True)),
        (ALL_CLIENT_PROFILES, [(CLIENT_PROFILE, "0")]),
        (CLIENT_PROFILE, client_profile(standard, timbers, "Brick Veneer")),
    ])


def load_profiles_nz():
    # NZS 3604 wind zones by their ultimate speeds: High 44 m/s, Very High
    # 50 m/s. An alpine site with a ground snow load of 1.0 kPa.
    standard = profile("20", "60", "44", False)
    timbers = [("NZ Radiata Pine", "SG8", 190, 45), ("NZ Radiata Pine", "SG8", 190, 45, 2),
               ("NZ Radiata Pine", "SG8", 190, 45), ("NZ Radiata Pine", "SG8", 240, 45, 2)]
    return ini_text([
        ("Standard", standard),
        ("Very High Wind", profile("20", "60", "50", False)),
        ("Alpine", profile("20", "60", "44", False, snow="1")),
        (ALL_CLIENT_PROFILES, [(CLIENT_PROFILE, "0")]),
        (CLIENT_PROFILE, client_profile(standard, timbers, "Timber Frame")),
    ])


def wall_types():
    return ini_text([
        ("Wall Types", [("Brick Veneer", "1"), ("Timber Frame", "1"), ("Internal 90", "1"),
                        ("Internal 70", "1")]),
        # "External" tells the two kinds apart (a type without it counts as external)
        ("Brick Veneer", [("External", "1"), ("Single Skin", "0"), ("Double External", "110"), ("Cavity", "50"),
                          ("Double Internal", "90"), ("TopPlateGrade", "MGP10")]),
        ("Timber Frame", [("External", "1"), ("Single Skin", "1"), ("Single Thickness", "90"),
                          ("TopPlateGrade", "MGP10")]),
        ("Internal 90", [("External", "0"), ("Internal Thickness", "90"), ("TopPlateGrade", "MGP10")]),
        ("Internal 70", [("External", "0"), ("Internal Thickness", "70"), ("TopPlateGrade", "MGP10")]),
    ])


def user_wall_types():
    # the user's own table starts with the thin internal wall most asked for
    return ini_text([
        ("Wall Types", [("Internal 70 Stud", "1")]),
        ("Internal 70 Stud", [("External", "0"), ("Internal Thickness", "70")]),
    ])


def order_lengths():
    sawn = " ".join(["2.4", "2.7", "3.0", "3.3", "3.6", "3.9", "4.2", "4.5", "4.8", "5.1", "5.4", "5.7", "6.0"])
    long_sawn = sawn + " 6.6 7.2"
    hardwood = " ".join(["2.4", "3.0", "3.6", "4.2", "4.8", "5.4"])
    return ini_text([
        ("Radiata Pine MGP10", [("70x35", sawn), ("70x45", sawn), ("90x35", sawn), ("90x45", long_sawn),
                                ("140x45", long_sawn), ("190x45", long_sawn), ("240x45", long_sawn)]),
        ("Radiata Pine MGP12", [("90x45", long_sawn), ("140x45", long_sawn), ("190x45", long_sawn),
                                ("240x45", long_sawn), ("290x45", long_sawn)]),
        ("Seasoned Hardwood F17", [("100x38", hardwood), ("150x50", hardwood), ("200x50", hardwood)]),
        # manufactured products: the section is the material, the key its size
        ("I-Joist", [("200x45", "6.0 7.2 9.6 12.0"), ("240x45", "6.0 7.2 9.6 12.0"),
                     ("300x63", "7.2 9.6 12.0")]),
    ])


def sheeting_materials():
    # Flooring sheets as the mills sell them: particleboard flooring (AS/NZS
    # 1860.1) 3600 x 900 in 19 mm for joists at 450 centres and 22 mm for
    # 600 centres; structural plywood flooring (AS/NZS 2269) 2400 x 1200 x 17.
    rows = [("Particleboard 19mm", 3600, 900, 19), ("Particleboard 22mm", 3600, 900, 22),
            ("Plywood 17mm", 2400, 1200, 17)]
    sections = [("Sheeting Material", [(name, "") for name, _, _, _ in rows])]
    for name, length, width, depth in rows:
        sections.append((name, [("Length", str(length)), ("Width", str(width)), ("Depth", str(depth)),
                                ("Product Code", "")]))
    return ini_text(sections)


def main():
    os.makedirs(DATA, exist_ok=True)
    write("LoadProfile.dta", load_profiles())
    write("LoadProfileNZ.dta", load_profiles_nz())
    write("WallType.dta", wall_types())
    write("UserWallType.dta", user_wall_types())
    write("ORDER LENGTHS.DTA", order_lengths())
    write("Sheeting Material Data.DTA", sheeting_materials())


if __name__ == "__main__":
    main()
