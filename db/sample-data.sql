-- The rows VORN ships with: the reference tables the program only reads, and a few
-- sample liquids, families and a viscosity graph in the user tables.
-- Reference rows are stored in the order in which the program lists them.

INSERT INTO DbaseVersion (DbaseVersionId, DbaseVersionNumber) VALUES (1, '2026.1');

-- Clearance classes of the rotors: standard, and wide for hot or abrasive duties.
INSERT INTO ClearanceClass (ClearanceClassId, ClearanceClassDescription) VALUES
    ('A', 'Standard clearances'),
    ('B', 'Wide clearances for hot or abrasive duties');

-- Absolute roughness of new pipes, mm.
INSERT INTO PipeMaterial (PipeMaterialId, PipeMaterialName, PipeMaterialRoughnessCoeff) VALUES
    (1, 'Drawn tubing (copper, glass)', 0.0015),
    (2, 'Plastic (PVC, PE)', 0.007),
    (3, 'Stainless steel', 0.015),
    (4, 'Commercial steel', 0.045),
    (5, 'Asphalted cast iron', 0.12),
    (6, 'Galvanised iron', 0.15),
    (7, 'Cast iron', 0.26),
    (8, 'Concrete', 1.0),
    (9, 'Riveted steel', 3.0);

-- One family per frame of the pipe editor, in frame order.
INSERT INTO PipeElementFamily (PipeElementFamilyId, PipeElementFamilyName) VALUES
    (1, 'Elbows 90°'),
    (2, 'Elbows 45°'),
    (3, 'Elbows 180°'),
    (4, 'Tees'),
    (5, 'Valves'),
    (6, 'Checks'),
    (7, 'Starters'),
    (8, 'Transitions');

-- Elements 0-31: the two-K method (K = K1/Re + K2 * (1 + 1/D[in])), K1 and K2 as
-- published by Hooper (Chem. Eng., Aug. 24, 1981).
-- Elements 32-34: pipe entrances from a tank, fixed K = K2 (K1 unused).
-- Element 35: sudden diameter change, computed from the diameters alone.
-- Elements 36-38: gradual change through a cone; K2 is the cone factor of an enlargement,
-- 2.6 sin(angle/2) up to 45 degrees and 1 beyond.
INSERT INTO PipeElement (PipeElementId, PipeElementName, PipeElementFamilyId, K1Coeff, K2Coeff) VALUES
    (0, 'Std threaded r/D=1', 1, 800, 0.40),
    (1, 'Std flanged r/D=1', 1, 800, 0.25),
    (2, 'Long radius r/D=1.5', 1, 800, 0.20),
    (3, 'Mitred, 1 weld 90°', 1, 1000, 1.15),
    (4, 'Mitred, 2 welds 45°', 1, 800, 0.35),
    (5, 'Mitred, 3 welds 30°', 1, 800, 0.30),
    (6, 'Mitred, 4 welds 22.5°', 1, 800, 0.27),
    (7, 'Mitred, 5 welds 18°', 1, 800, 0.25),
    (8, 'Standard r/D=1', 2, 500, 0.20),
    (9, 'Long radius r/D=1.5', 2, 500, 0.15),
    (10, 'Mitred, 1 weld 45°', 2, 500, 0.25),
    (11, 'Mitred, 2 welds 22.5°', 2, 500, 0.15),
    (12, 'Std threaded r/D=1', 3, 1000, 0.60),
    (13, 'Std flanged r/D=1', 3, 1000, 0.35),
    (14, 'Long radius r/D=1.5', 3, 1000, 0.30),
    (15, 'Branch, std threaded', 4, 500, 0.70),
    (16, 'Branch, long radius', 4, 800, 0.40),
    (17, 'Branch, std flanged', 4, 800, 0.80),
    (18, 'Branch, stub-in', 4, 1000, 1.00),
    (19, 'Run, threaded', 4, 200, 0.10),
    (20, 'Run, flanged', 4, 150, 0.05),
    (21, 'Run, stub-in', 4, 100, 0.00),
    (22, 'Gate/ball, full bore', 5, 300, 0.10),
    (23, 'Gate/ball, beta 0.9', 5, 500, 0.15),
    (24, 'Gate/ball, beta 0.8', 5, 1000, 0.25),
    (25, 'Globe, standard', 5, 1500, 4.00),
    (26, 'Globe, angle or Y', 5, 1000, 2.00),
    (27, 'Diaphragm, dam type', 5, 1000, 2.00),
    (28, 'Butterfly', 5, 800, 0.25),
    (29, 'Lift check', 6, 2000, 10.0),
    (30, 'Swing check', 6, 1500, 1.50),
    (31, 'Tilting-disk check', 6, 1000, 0.50),
    (32, 'Entrance, projecting', 7, 0, 1.00),
    (33, 'Entrance, sharp-edged', 7, 0, 0.50),
    (34, 'Entrance, rounded', 7, 0, 0.04),
    (35, 'Sudden change', 8, 0, 1.00),
    (36, 'Cone 10°', 8, 0, 0.23),
    (37, 'Cone 30°', 8, 0, 0.67),
    (38, 'Cone 60°', 8, 0, 1.00);

-- Pump families. The pump list shows the hydrodynamic lubrication column for every
-- family except Belmo and Cendra, whose lubrication coefficient is therefore 0.
-- Arvik: rotary lobe pumps; Arvik ZEM: their magnetic-drive version (the coupling
-- limits the torque); Belmo: circumferential piston pumps (low slip);
-- Cendra: internal gear pumps (lowest slip, fine particles only).
-- Sizes are named after the displacement in centilitres per revolution; "W" marks the
-- wide-clearance class B. Model: slip = C1 sqrt(dp / (mu + C2));
-- friction power = C3 n + C4 n^C5 mu^C6; NPSHr = C7 n^2 + (C9 mu + C8) n + C10.
-- Small Belmo sizes carry no pressure-temperature rating (-1).
INSERT INTO PumpFamily (PumpFamilyId, PumpFamilyName) VALUES
    (1, 'Arvik'),
    (2, 'Arvik ZEM'),
    (3, 'Belmo'),
    (4, 'Cendra');

INSERT INTO Pump (PumpId, PumpFamilyId, PumpName, ClearanceClass, MaxRotationalSpeed, Displacement, RotorDiameter, InletDiameter, Clearance, MaxTorque, MaxParticleSize, HydrodynamicLubricationCoeff, C1Coeff, C2Coeff, C3Coeff, C4Coeff, C5Coeff, C6Coeff, C7Coeff, C8Coeff, C9Coeff, C10Coeff, PressureHigh, PressureLow, TemperatureHigh, TemperatureLow) VALUES
    (1, 1, 'AV-5', 'A', 20, 5e-05, 0.0516, 0.02, 0.00012, 12, 0.0074, 1200, 8.55e-09, 0.001, 4.26, 3.5, 1.8, 0.6, 0.00339, 0.0368, 1, 1, 1200000, 700000, 150, 70),
    (2, 1, 'AV-10', 'A', 17.7, 0.0001, 0.065, 0.025, 0.00012, 23, 0.0093, 1200, 1.36e-08, 0.001, 6.76, 7, 1.8, 0.6, 0.00539, 0.0464, 1, 1, 1200000, 700000, 150, 70),
    (3, 1, 'AV-25', 'A', 15.2, 0.00025, 0.0882, 0.032, 0.00013, 58, 0.013, 1200, 2.5e-08, 0.001, 12.5, 17.5, 1.8, 0.6, 0.00992, 0.063, 1, 1, 1200000, 700000, 150, 70),
    (4, 1, 'AV-50', 'A', 13.5, 0.0005, 0.111, 0.04, 0.00014, 120, 0.016, 1200, 3.97e-08, 0.001, 19.8, 35, 1.8, 0.6, 0.0157, 0.0794, 1, 1, 1200000, 700000, 150, 70),
    (5, 1, 'AV-100', 'A', 12, 0.001, 0.14, 0.05, 0.00015, 230, 0.02, 1200, 6.3e-08, 0.001, 31.4, 70, 1.8, 0.6, 0.025, 0.1, 1, 1, 1200000, 700000, 150, 70),
    (6, 1, 'AV-200', 'A', 10.7, 0.002, 0.176, 0.065, 0.00016, 460, 0.025, 1200, 1e-07, 0.001, 49.8, 140, 1.8, 0.6, 0.0397, 0.126, 1, 1, 1200000, 700000, 150, 70),
    (7, 1, 'AV-400', 'A', 9.48, 0.004, 0.222, 0.08, 0.00018, 920, 0.032, 1200, 1.59e-07, 0.001, 79.1, 280, 1.8, 0.6, 0.063, 0.159, 1, 1, 1200000, 700000, 150, 70),
    (8, 1, 'AV-700', 'A', 8.62, 0.007, 0.268, 0.1, 0.0002, 1600, 0.038, 1200, 2.31e-07, 0.001, 115, 490, 1.8, 0.6, 0.0915, 0.191, 1, 1, 1200000, 700000, 150, 70),
    (9, 1, 'AV-1200', 'A', 7.87, 0.012, 0.321, 0.125, 0.00021, 2800, 0.046, 1200, 3.3e-07, 0.001, 165, 840, 1.8, 0.6, 0.131, 0.229, 1, 1, 1200000, 700000, 150, 70),
    (10, 1, 'AV-2000', 'A', 7.21, 0.02, 0.38, 0.125, 0.00024, 4600, 0.054, 1200, 4.64e-07, 0.001, 231, 1400, 1.8, 0.6, 0.184, 0.271, 1, 1, 1200000, 700000, 150, 70),
    (11, 1, 'AV-50W', 'B', 11.5, 0.0005, 0.111, 0.04, 0.00021, 120, 0.016, 1200, 6.35e-08, 0.001, 19.8, 35, 1.8, 0.6, 0.0157, 0.0794, 1, 1, 1000000, 600000, 200, 100),
    (12, 1, 'AV-200W', 'B', 9.07, 0.002, 0.176, 0.065, 0.00024, 460, 0.025, 1200, 1.6e-07, 0.001, 49.8, 140, 1.8, 0.6, 0.0397, 0.126, 1, 1, 1000000, 600000, 200, 100),
    (13, 1, 'AV-700W', 'B', 7.33, 0.007, 0.268, 0.1, 0.00029, 1600, 0.038, 1200, 3.69e-07, 0.001, 115, 490, 1.8, 0.6, 0.0915, 0.191, 1, 1, 1000000, 600000, 200, 100),
    (14, 2, 'AVZ-5', 'A', 20, 5e-05, 0.0516, 0.02, 0.00012, 10, 0.0055, 1200, 8.55e-09, 0.001, 4.9, 3.5, 1.8, 0.6, 0.00339, 0.0368, 1, 1, 1000000, 600000, 120, 40),
    (15, 2, 'AVZ-10', 'A', 17.7, 0.0001, 0.065, 0.025, 0.00012, 12, 0.007, 1200, 1.36e-08, 0.001, 7.78, 7, 1.8, 0.6, 0.00539, 0.0464, 1, 1, 1000000, 600000, 120, 40),
    (16, 2, 'AVZ-17', 'A', 16.2, 0.00017, 0.0776, 0.025, 0.00013, 20, 0.0083, 1200, 1.93e-08, 0.001, 11.1, 11.9, 1.8, 0.6, 0.00767, 0.0554, 1, 1, 1000000, 600000, 120, 40),
    (17, 2, 'AVZ-25', 'A', 15.2, 0.00025, 0.0882, 0.032, 0.00013, 30, 0.0094, 1200, 2.5e-08, 0.001, 14.3, 17.5, 1.8, 0.6, 0.00992, 0.063, 1, 1, 1000000, 600000, 120, 40),
    (18, 2, 'AVZ-50', 'A', 13.5, 0.0005, 0.111, 0.04, 0.00014, 60, 0.012, 1200, 3.97e-08, 0.001, 22.7, 35, 1.8, 0.6, 0.0157, 0.0794, 1, 1, 1000000, 600000, 120, 40),
    (19, 2, 'AVZ-100', 'A', 12, 0.001, 0.14, 0.05, 0.00015, 120, 0.015, 1200, 6.3e-08, 0.001, 36.1, 70, 1.8, 0.6, 0.025, 0.1, 1, 1, 1000000, 600000, 120, 40),
    (20, 2, 'AVZ-200', 'A', 10.7, 0.002, 0.176, 0.065, 0.00016, 240, 0.019, 1200, 1e-07, 0.001, 57.3, 140, 1.8, 0.6, 0.0397, 0.126, 1, 1, 1000000, 600000, 120, 40),
    (21, 2, 'AVZ-300', 'A', 9.96, 0.003, 0.202, 0.065, 0.00017, 360, 0.022, 1200, 1.31e-07, 0.001, 75.1, 210, 1.8, 0.6, 0.052, 0.144, 1, 1, 1000000, 600000, 120, 40),
    (22, 3, 'BM-10', 'A', 14.8, 0.0001, 0.0603, 0.025, 0.00012, 30, 0.012, 0, 6.79e-09, 0.001, 6.76, 7, 1.8, 0.6, 0.00539, 0.0464, 1, 1, -1, -1, 150, 80),
    (23, 3, 'BM-20', 'A', 13.1, 0.0002, 0.076, 0.032, 0.00013, 60, 0.015, 0, 1.08e-08, 0.001, 10.7, 14, 1.8, 0.6, 0.00855, 0.0585, 1, 1, -1, -1, 150, 80),
    (24, 3, 'BM-35', 'A', 12, 0.00035, 0.0916, 0.032, 0.00014, 100, 0.018, 0, 1.56e-08, 0.001, 15.6, 24.5, 1.8, 0.6, 0.0124, 0.0705, 1, 1, -1, -1, 150, 80),
    (25, 3, 'BM-60', 'A', 10.9, 0.0006, 0.11, 0.04, 0.00014, 180, 0.021, 0, 2.24e-08, 0.001, 22.3, 42, 1.8, 0.6, 0.0178, 0.0843, 1, 1, -1, -1, 150, 80),
    (26, 3, 'BM-100', 'A', 10, 0.001, 0.13, 0.05, 0.00015, 300, 0.025, 0, 3.15e-08, 0.001, 31.4, 70, 1.8, 0.6, 0.025, 0.1, 1, 1, -1, -1, 150, 80),
    (27, 3, 'BM-180', 'A', 9.05, 0.0018, 0.158, 0.065, 0.00016, 540, 0.03, 0, 4.66e-08, 0.001, 46.5, 126, 1.8, 0.6, 0.037, 0.122, 1, 1, 1500000, 1000000, 150, 80),
    (28, 3, 'BM-300', 'A', 8.3, 0.003, 0.187, 0.065, 0.00017, 900, 0.036, 0, 6.55e-08, 0.001, 65.3, 210, 1.8, 0.6, 0.052, 0.144, 1, 1, 1500000, 1000000, 150, 80),
    (29, 3, 'BM-500', 'A', 7.61, 0.005, 0.222, 0.08, 0.00019, 1500, 0.043, 0, 9.21e-08, 0.001, 91.8, 350, 1.8, 0.6, 0.0731, 0.171, 1, 1, 1500000, 1000000, 150, 80),
    (30, 3, 'BM-900', 'A', 6.88, 0.009, 0.27, 0.1, 0.0002, 2700, 0.052, 0, 1.36e-07, 0.001, 136, 630, 1.8, 0.6, 0.108, 0.208, 1, 1, 1500000, 1000000, 150, 80),
    (31, 3, 'BM-1500', 'A', 6.31, 0.015, 0.321, 0.125, 0.00022, 4500, 0.062, 0, 1.92e-07, 0.001, 191, 1050, 1.8, 0.6, 0.152, 0.247, 1, 1, 1500000, 1000000, 150, 80),
    (32, 3, 'BM-100W', 'B', 8.5, 0.001, 0.13, 0.05, 0.00023, 300, 0.025, 0, 5.04e-08, 0.001, 31.4, 70, 1.8, 0.6, 0.025, 0.1, 1, 1, 1200000, 800000, 200, 120),
    (33, 3, 'BM-500W', 'B', 6.47, 0.005, 0.222, 0.08, 0.00028, 1500, 0.043, 0, 1.47e-07, 0.001, 91.8, 350, 1.8, 0.6, 0.0731, 0.171, 1, 1, 1200000, 800000, 200, 120),
    (34, 4, 'CD-5', 'A', 20.8, 5e-05, 0.0405, 0.02, 0.00012, 16, 0.00087, 0, 2.99e-09, 0.001, 5.54, 3.5, 1.8, 0.6, 0.00339, 0.0368, 1, 1, 1600000, 1000000, 200, 60),
    (35, 4, 'CD-10', 'A', 18.5, 0.0001, 0.0511, 0.025, 0.00012, 32, 0.00096, 0, 4.75e-09, 0.001, 8.79, 7, 1.8, 0.6, 0.00539, 0.0464, 1, 1, 1600000, 1000000, 200, 60),
    (36, 4, 'CD-20', 'A', 16.4, 0.0002, 0.0643, 0.032, 0.00013, 64, 0.0011, 0, 7.54e-09, 0.001, 14, 14, 1.8, 0.6, 0.00855, 0.0585, 1, 1, 1600000, 1000000, 200, 60),
    (37, 4, 'CD-40', 'A', 14.6, 0.0004, 0.081, 0.04, 0.00014, 130, 0.0012, 0, 1.2e-08, 0.001, 22.2, 28, 1.8, 0.6, 0.0136, 0.0737, 1, 1, 1600000, 1000000, 200, 60),
    (38, 4, 'CD-80', 'A', 13, 0.0008, 0.102, 0.05, 0.00015, 260, 0.0014, 0, 1.9e-08, 0.001, 35.2, 56, 1.8, 0.6, 0.0215, 0.0928, 1, 1, 1600000, 1000000, 200, 60),
    (39, 4, 'CD-150', 'A', 11.7, 0.0015, 0.126, 0.05, 0.00016, 480, 0.0016, 0, 2.89e-08, 0.001, 53.5, 105, 1.8, 0.6, 0.0328, 0.114, 1, 1, 1600000, 1000000, 200, 60),
    (40, 4, 'CD-300', 'A', 10.4, 0.003, 0.159, 0.065, 0.00017, 960, 0.0019, 0, 4.59e-08, 0.001, 84.9, 210, 1.8, 0.6, 0.052, 0.144, 1, 1, 1600000, 1000000, 200, 60),
    (41, 4, 'CD-600', 'A', 9.22, 0.006, 0.2, 0.1, 0.00019, 1900, 0.0023, 0, 7.28e-08, 0.001, 135, 420, 1.8, 0.6, 0.0825, 0.182, 1, 1, 1600000, 1000000, 200, 60),
    (42, 4, 'CD-1000', 'A', 8.45, 0.01, 0.237, 0.1, 0.00021, 3200, 0.0027, 0, 1.02e-07, 0.001, 189, 700, 1.8, 0.6, 0.116, 0.215, 1, 1, 1600000, 1000000, 200, 60),
    (43, 4, 'CD-2000', 'A', 7.51, 0.02, 0.299, 0.125, 0.00024, 6400, 0.0032, 0, 1.62e-07, 0.001, 301, 1400, 1.8, 0.6, 0.184, 0.271, 1, 1, 1600000, 1000000, 200, 60);

-- Sales offices for the report footer. Addresses carry line breaks.
INSERT INTO TessaroOffice (TessaroOfficeId, TessaroOfficeName, TessaroOfficeAddress,
                           TessaroOfficeTelephone, TessaroOfficeFax, TessaroOfficeEmail) VALUES
    (1, 'Tessaro Head Office',
     'Vornweg 1' || char(10) || '9999 ZZ Lindenveld' || char(10) || 'Nordland',
     '+999 10 100 2000', '+999 10 100 2001', 'sales@tessaro.example'),
    (2, 'Tessaro South',
     'Rue des Pompes 17' || char(10) || 'Zone Artisanale du Moulin' || char(10) || '99000 Sainte-Aulne',
     '+999 20 300 4000', '+999 20 300 4001', 'south@tessaro.example'),
    (3, 'Tessaro East',
     'Pumpenstraße 5' || char(10) || '99999 Ostheim' || char(10) || 'Ostland',
     '+999 30 500 6000', '+999 30 500 6001', 'east@tessaro.example');

-- Sections of the liquid property sheet, following the frames of the liquid dialog.
INSERT INTO LiquidFieldMembership (LiquidFieldMembershipId, FieldName, FieldCategory) VALUES
    (1, 'LiquidName', 'Liquid Identification'),
    (2, 'DutchName', 'Liquid Identification'),
    (3, 'FrenchName', 'Liquid Identification'),
    (4, 'GermanName', 'Liquid Identification'),
    (5, 'ChemicalFormula', 'Liquid Identification'),
    (6, 'CASNumber', 'Liquid Identification'),
    (7, 'Viscosity', 'General Liquid Information'),
    (8, 'IsNewtonian', 'General Liquid Information'),
    (9, 'PhValue', 'General Liquid Information'),
    (10, 'Density', 'General Liquid Information'),
    (11, 'VapourPressure', 'General Liquid Information'),
    (12, 'BoilingPoint', 'General Liquid Information'),
    (13, 'MeltingPoint', 'General Liquid Information'),
    (14, 'Solvent', 'General Liquid Information'),
    (15, 'TLV', 'General Liquid Information'),
    (16, 'Remark', 'General Liquid Information'),
    (17, 'LiquidUse', 'General Liquid Information'),
    (18, 'Aisi304', 'Liquid and Metal Combinations'),
    (19, 'Aisi316', 'Liquid and Metal Combinations'),
    (20, 'Aisi329', 'Liquid and Metal Combinations'),
    (21, 'Aisi430F', 'Liquid and Metal Combinations'),
    (22, 'ZnBronze', 'Liquid and Metal Combinations'),
    (23, 'SnBronze', 'Liquid and Metal Combinations'),
    (24, 'AlBronze', 'Liquid and Metal Combinations'),
    (25, 'CastIronSteel', 'Liquid and Metal Combinations'),
    (26, 'StainlessSteel', 'Liquid and Metal Combinations'),
    (27, 'Carbon', 'Liquid and Non-Metal Combinations'),
    (28, 'Ceramic', 'Liquid and Non-Metal Combinations'),
    (29, 'SiliciumCarbide', 'Liquid and Non-Metal Combinations'),
    (30, 'TungstenCarbide', 'Liquid and Non-Metal Combinations'),
    (31, 'EthylenePropylene', 'Liquid and Non-Metal Combinations'),
    (32, 'Viton', 'Liquid and Non-Metal Combinations'),
    (33, 'Teflon', 'Liquid and Non-Metal Combinations'),
    (34, 'Graphite', 'Liquid and Non-Metal Combinations'),
    (35, 'Vitrile', 'Liquid and Non-Metal Combinations'),
    (36, 'LiteratureReference', 'Literature References'),
    (37, 'SaleReference', 'Sales references');

INSERT INTO LiquidFamilyFieldMembership (LiquidFamilyFieldMembershipId, FieldName, FieldCategory) VALUES
    (1, 'GeneralInformation', 'General Information'),
    (2, 'LiteratureRef', 'Literature Reference');

-- Sample user data. Properties are descriptive text, as the user would type them.
INSERT INTO LiquidFamily (LiquidFamilyId, LiquidFamilyName, GeneralInformation, LiteratureRef) VALUES
    (1, 'Water and aqueous solutions',
     'Low-viscosity Newtonian liquids. Slip is high in positive-displacement pumps; choose '
     || 'the smallest size that reaches the flow at a moderate speed.',
     'Perry''s Chemical Engineers'' Handbook, 9th ed., section 2.'),
    (2, 'Mineral oils',
     'Lubricating and hydraulic oils. Viscosity falls steeply with temperature; state the '
     || 'viscosity at the lowest pumping temperature.',
     'ISO 3448, Industrial liquid lubricants - ISO viscosity classification.'),
    (3, 'Food products',
     'Hygienic duties. Many food products are shear-thinning and carry a yield stress; '
     || 'use a measured viscosity graph.',
     'Steffe, Rheological Methods in Food Process Engineering, 2nd ed., 1996.'),
    (4, 'Acids',
     'Corrosive liquids. Check every wetted material against the liquid at the pumping '
     || 'temperature and concentration.',
     'Schweitzer, Corrosion Resistance Tables, 5th ed.'),
    (5, 'Polymers and resins',
     'Highly viscous melts and solutions; no liquids entered yet.',
     '');

INSERT INTO Liquid (LiquidId, LiquidFamilyId, LiquidName, DutchName, FrenchName, GermanName,
    ChemicalFormula, CASNumber, Viscosity, IsNewtonian, PhValue, Density, VapourPressure,
    BoilingPoint, MeltingPoint, Solvent, TLV, Remark, LiquidUse,
    Aisi304, Aisi316, Aisi329, Aisi430F, ZnBronze, SnBronze, AlBronze, CastIronSteel,
    StainlessSteel, Carbon, Ceramic, SiliciumCarbide, TungstenCarbide, EthylenePropylene,
    Viton, Teflon, Graphite, Vitrile, LiteratureReference, SaleReference) VALUES
    (1, 1, 'Water', 'Water', 'Eau', 'Wasser', 'H2O', '7732-18-5',
     '1.00 mPa.s at 20 °C; 0.47 mPa.s at 60 °C', 'true', '7', '998 kg/m³ at 20 °C',
     '2.34 kPa at 20 °C; 19.9 kPa at 60 °C', '100 °C', '0 °C', 'Dissolves salts, acids and bases',
     'None', 'Poor lubricity: check hydrodynamic lubrication of the bearings.',
     'Process and cleaning water',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Rusts; not recommended', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'CRC Handbook of Chemistry and Physics, 97th ed.', ''),
    (2, 1, 'Sea water', 'Zeewater', 'Eau de mer', 'Meerwasser', 'H2O + 3.5 % NaCl', '',
     '1.08 mPa.s at 20 °C', 'true', '8.1', '1025 kg/m³ at 20 °C', '2.27 kPa at 20 °C',
     '100.6 °C', '-1.9 °C', '', 'None', 'Chlorides cause pitting and crevice corrosion.',
     'Cooling water, ballast, desalination feed',
     'Not recommended (pitting)', 'Limited: stagnant water causes pitting', 'Resistant (duplex)',
     'Not recommended', 'Not recommended (dezincification)', 'Resistant', 'Resistant',
     'Not recommended', 'Limited', 'Resistant', 'Resistant', 'Resistant', 'Limited (binder attack)',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'NORSOK M-001, Materials selection.', ''),
    (3, 2, 'Mineral oil ISO VG 46', 'Minerale olie VG 46', 'Huile minérale VG 46',
     'Mineralöl VG 46', 'Hydrocarbon mixture C20-C40', '64742-54-7',
     '46 mm²/s at 40 °C (about 40 mPa.s); 6.8 mm²/s at 100 °C', 'true', 'Not applicable',
     '870 kg/m³ at 15 °C', 'Below 0.01 kPa at 20 °C', 'Above 300 °C', 'Pour point -30 °C',
     'Miscible with hydrocarbons', '5 mg/m³ (mist)', 'Good lubricity.',
     'Hydraulic and lubricating oil',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Not recommended (swells)', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'ISO 3448; supplier data sheets.', ''),
    (4, 1, 'Glycerol', 'Glycerol', 'Glycérol', 'Glycerin', 'C3H8O3', '56-81-5',
     '1410 mPa.s at 20 °C; 81 mPa.s at 60 °C', 'true', 'Neutral', '1261 kg/m³ at 20 °C',
     'Below 0.001 kPa at 20 °C', '290 °C', '18 °C', 'Miscible with water and alcohols',
     '10 mg/m³ (mist)', 'Hygroscopic; viscosity drops sharply with water content.',
     'Food, pharmaceutical and cosmetic base',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Glycerine Producers'' Association, Physical properties of glycerine.', ''),
    (5, 3, 'Milk chocolate, molten', 'Melkchocolade', 'Chocolat au lait', 'Milchschokolade',
     'Suspension of sugar and cocoa in cocoa butter', '',
     'Casson plastic viscosity 2 Pa.s, yield stress 10 Pa at 40 °C', 'false', 'Not applicable',
     '1250 kg/m³ at 40 °C', 'Negligible', 'Not applicable', '30 to 34 °C (cocoa butter)',
     '', 'None', 'Keep between 40 and 50 °C; heat-traced pump casing recommended.',
     'Confectionery: moulding, enrobing, transfer',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Not permitted (food contact)',
     'Not permitted (food contact)', 'Not permitted (food contact)',
     'Not permitted (food contact)', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Beckett, Industrial Chocolate Manufacture and Use, 4th ed., 2009.', ''),
    (6, 3, 'Honey', 'Honing', 'Miel', 'Honig', 'Sugars (fructose, glucose) in water', '',
     '10 Pa.s at 20 °C; 1 Pa.s at 45 °C', 'true', '3.9', '1420 kg/m³ at 20 °C', 'Negligible',
     'Not applicable', 'Crystallises below 15 °C', 'Water', 'None',
     'Do not heat above 45 °C.', 'Food and bakery',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Not permitted (food contact)',
     'Not permitted (food contact)', 'Not permitted (food contact)',
     'Not permitted (food contact)', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant', 'Resistant',
     'Codex Alimentarius, Standard for honey CXS 12-1981.', ''),
    (7, 4, 'Sulphuric acid 98 %', 'Zwavelzuur 98 %', 'Acide sulfurique 98 %',
     'Schwefelsäure 98 %', 'H2SO4', '7664-93-9',
     '25 mPa.s at 20 °C', 'true', 'Below 1', '1840 kg/m³ at 20 °C', 'Below 0.001 kPa at 20 °C',
     'About 330 °C', '3 °C', 'Reacts violently with water', '0.2 mg/m³',
     'Always add acid to water, never water to acid.', 'Chemical synthesis, fertilisers',
     'Limited: below 40 °C only', 'Limited: below 40 °C only', 'Limited', 'Not recommended',
     'Not recommended', 'Not recommended', 'Not recommended', 'Resistant below 40 °C (steel)',
     'Limited', 'Resistant', 'Resistant', 'Resistant', 'Not recommended (binder attack)',
     'Not recommended', 'Resistant', 'Resistant', 'Limited', 'Not recommended',
     'Schweitzer, Corrosion Resistance Tables, 5th ed.', '');

-- Shear-thinning chocolate: Casson law with a yield stress of 10 Pa and a plastic
-- viscosity of 2 Pa.s; the shear stress (rate x viscosity) rises with the rate.
INSERT INTO ClientReference (ClientReferenceId) VALUES ('LAB-2026-014');

INSERT INTO ViscosityGraph (ViscosityGraphId, LiquidId, ViscosityGraphName, ClientReferenceId) VALUES
    (1, 5, 'Milk chocolate at 40 °C', 'LAB-2026-014');

INSERT INTO ViscosityCoord (ViscosityCoordId, ViscosityGraphId, XCoord, YCoord) VALUES
    (1, 1, 1, 20940),
    (2, 1, 2, 13330),
    (3, 1, 5, 8000),
    (4, 1, 10, 5830),
    (5, 1, 20, 4500),
    (6, 1, 50, 3460),
    (7, 1, 100, 2990),
    (8, 1, 200, 2680);
