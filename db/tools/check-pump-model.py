#!/usr/bin/env python3
"""Evaluates the pump model on every pump of a VORN database for a few duties, so that
changes to the shipped pump coefficients can be checked for sensible speeds, powers,
NPSHr and efficiencies.  Usage: check-pump-model.py [path/to/vorn.db]"""
import sqlite3
import sys

PI = 3.14159265358979
DUTIES = [("water 10 m3/h, 5 bar, 1 mPa.s", 10 / 3600, 5e5, 1e-3),
          ("viscous 10 m3/h, 5 bar, 1000 mPa.s", 10 / 3600, 5e5, 1.0)]


def evaluate(p, flow, dp, mu):
    c = [None] + [p[f"C{i}Coeff"] for i in range(1, 11)]
    slip = c[1] * (dp / (mu + c[2])) ** 0.5
    qth = flow + slip
    n = qth / p["Displacement"]
    friction = c[3] * n + c[4] * n ** c[5] * mu ** c[6]
    hydraulic = dp * p["Displacement"] * n
    shaft = hydraulic + friction
    torque = shaft / (2 * PI * n)
    npshr = c[7] * n * n + (c[9] * mu + c[8]) * n + c[10]
    eta = hydraulic / shaft * flow / qth
    drops = [name for name, broken in (("speed", n > p["MaxRotationalSpeed"]),
                                       ("torque", torque > p["MaxTorque"])) if broken]
    return n * 60, shaft / 1000, torque, npshr, eta * 100, drops


def main():
    db = sqlite3.connect(sys.argv[1] if len(sys.argv) > 1 else "vorn.db")
    db.row_factory = sqlite3.Row
    pumps = db.execute("select * from PumpFamily, Pump where "
                       "Pump.PumpFamilyId = PumpFamily.PumpFamilyId").fetchall()
    for title, flow, dp, mu in DUTIES:
        print(title)
        print(f"{'pump':9} {'rpm':>6} {'kW':>6} {'N.m':>6} {'NPSHr':>6} {'eta %':>6}  dropped")
        for p in pumps:
            rpm, kw, torque, npshr, eta, drops = evaluate(p, flow, dp, mu)
            print(f"{p['PumpName']:9} {rpm:6.0f} {kw:6.2f} {torque:6.0f} {npshr:6.1f} "
                  f"{eta:6.1f}  {','.join(drops)}")
        print()


if __name__ == "__main__":
    main()
