-- VORN database schema. Column order is binding: the add dialogs write by position and
-- several readers take columns by position. Table and column names are spelt exactly as
-- the program compares them. Stored physical values are SI (m, m3, Pa, N.m, rev/s, degC)
-- except YCoord (mPa.s) and PipeMaterialRoughnessCoeff (mm).
-- Text limits mirror the input boxes of the add dialogs; the engine refuses longer texts
-- so that a save either stores what the user typed or fails as a whole.
-- Deleting a family deletes its liquids, deleting a liquid its viscosity graphs, and
-- deleting a graph its points (foreign keys with ON DELETE CASCADE, enforced on every
-- connection of the program that writes), so no calculation can meet a point whose graph
-- is gone, and the program adds no row that names a parent that does not exist.

-- User tables: grown by the add dialogs, shrunk by the gateway's deletes. Keys are never
-- reused, so a stale id can never name a newer row.

CREATE TABLE LiquidFamily (
    LiquidFamilyId INTEGER PRIMARY KEY AUTOINCREMENT,
    LiquidFamilyName TEXT CHECK (length(LiquidFamilyName) <= 50),
    GeneralInformation TEXT,
    LiteratureRef TEXT
);

CREATE TABLE Liquid (
    LiquidId INTEGER PRIMARY KEY AUTOINCREMENT,
    LiquidFamilyId INTEGER REFERENCES LiquidFamily (LiquidFamilyId) ON DELETE CASCADE,
    LiquidName TEXT CHECK (length(LiquidName) <= 100),
    DutchName TEXT CHECK (length(DutchName) <= 100),
    FrenchName TEXT CHECK (length(FrenchName) <= 100),
    GermanName TEXT CHECK (length(GermanName) <= 100),
    ChemicalFormula TEXT CHECK (length(ChemicalFormula) <= 100),
    CASNumber TEXT CHECK (length(CASNumber) <= 50),
    Viscosity TEXT,
    IsNewtonian TEXT,
    PhValue TEXT,
    Density TEXT,
    VapourPressure TEXT,
    BoilingPoint TEXT CHECK (length(BoilingPoint) <= 50),
    MeltingPoint TEXT CHECK (length(MeltingPoint) <= 50),
    Solvent TEXT,
    TLV TEXT CHECK (length(TLV) <= 50),
    Remark TEXT,
    LiquidUse TEXT,
    Aisi304 TEXT CHECK (length(Aisi304) <= 100),
    Aisi316 TEXT CHECK (length(Aisi316) <= 100),
    Aisi329 TEXT CHECK (length(Aisi329) <= 100),
    Aisi430F TEXT CHECK (length(Aisi430F) <= 100),
    ZnBronze TEXT CHECK (length(ZnBronze) <= 100),
    SnBronze TEXT CHECK (length(SnBronze) <= 100),
    AlBronze TEXT CHECK (length(AlBronze) <= 100),
    CastIronSteel TEXT CHECK (length(CastIronSteel) <= 100),
    StainlessSteel TEXT CHECK (length(StainlessSteel) <= 100),
    Carbon TEXT CHECK (length(Carbon) <= 100),
    Ceramic TEXT CHECK (length(Ceramic) <= 100),
    SiliciumCarbide TEXT CHECK (length(SiliciumCarbide) <= 100),
    TungstenCarbide TEXT CHECK (length(TungstenCarbide) <= 100),
    EthylenePropylene TEXT CHECK (length(EthylenePropylene) <= 100),
    Viton TEXT CHECK (length(Viton) <= 100),
    Teflon TEXT CHECK (length(Teflon) <= 100),
    Graphite TEXT CHECK (length(Graphite) <= 100),
    Vitrile TEXT CHECK (length(Vitrile) <= 100),
    LiteratureReference TEXT,
    SaleReference TEXT
);

-- The graph editor keeps a graph's id in a 16-bit integer.
CREATE TABLE ViscosityGraph (
    ViscosityGraphId INTEGER PRIMARY KEY AUTOINCREMENT CHECK (ViscosityGraphId < 32768),
    LiquidId INTEGER REFERENCES Liquid (LiquidId) ON DELETE CASCADE,
    ViscosityGraphName TEXT CHECK (length(ViscosityGraphName) <= 50),
    ClientReferenceId TEXT CHECK (length(ClientReferenceId) <= 20)
);

CREATE TABLE ViscosityCoord (
    ViscosityCoordId INTEGER PRIMARY KEY AUTOINCREMENT,
    ViscosityGraphId INTEGER REFERENCES ViscosityGraph (ViscosityGraphId) ON DELETE CASCADE,
    XCoord REAL, -- shear rate, 1/s
    YCoord REAL  -- dynamic viscosity, mPa.s
);

-- The cascades and the graph and point reads look children up by their parent.
CREATE INDEX LiquidByFamily ON Liquid (LiquidFamilyId);
CREATE INDEX ViscosityGraphByLiquid ON ViscosityGraph (LiquidId);
CREATE INDEX ViscosityCoordByGraph ON ViscosityCoord (ViscosityGraphId);

CREATE TABLE ClientReference (
    ClientReferenceId TEXT NOT NULL PRIMARY KEY CHECK (length(ClientReferenceId) <= 20)
);

-- Which column of Liquid / LiquidFamily the property sheets show in which section.
CREATE TABLE LiquidFieldMembership (
    LiquidFieldMembershipId INTEGER PRIMARY KEY,
    FieldName TEXT NOT NULL,
    FieldCategory TEXT NOT NULL
);

CREATE TABLE LiquidFamilyFieldMembership (
    LiquidFamilyFieldMembershipId INTEGER PRIMARY KEY,
    FieldName TEXT NOT NULL,
    FieldCategory TEXT NOT NULL
);

-- Reference tables: shipped filled, never written by the program. Rows are stored in
-- the order in which the lists show them.

CREATE TABLE PumpFamily (
    PumpFamilyId INTEGER PRIMARY KEY,
    PumpFamilyName TEXT NOT NULL
);

-- Every column the pump search converts to a number must hold one: an empty cell
-- would stop the search.
CREATE TABLE Pump (
    PumpId INTEGER PRIMARY KEY,
    PumpFamilyId INTEGER NOT NULL,
    PumpName TEXT NOT NULL,
    ClearanceClass TEXT NOT NULL,
    MaxRotationalSpeed REAL NOT NULL,     -- rev/s
    Displacement REAL NOT NULL,           -- m3 per revolution
    RotorDiameter REAL NOT NULL,          -- m
    InletDiameter REAL NOT NULL,          -- m
    Clearance REAL NOT NULL,              -- m
    MaxTorque REAL NOT NULL,              -- N.m
    MaxParticleSize REAL NOT NULL,        -- m
    HydrodynamicLubricationCoeff REAL NOT NULL,
    C1Coeff REAL NOT NULL,                -- slip: C1 * sqrt(dp / (mu + C2))
    C2Coeff REAL NOT NULL,
    C3Coeff REAL NOT NULL,                -- friction power: C3*n + C4 * n^C5 * mu^C6
    C4Coeff REAL NOT NULL,
    C5Coeff REAL NOT NULL,
    C6Coeff REAL NOT NULL,
    C7Coeff REAL NOT NULL,                -- NPSHr: C7*n^2 + (C9*mu + C8)*n + C10
    C8Coeff REAL NOT NULL,
    C9Coeff REAL NOT NULL,
    C10Coeff REAL NOT NULL,
    PressureHigh REAL NOT NULL,           -- Pa up to TemperatureLow; -1: no limit
    PressureLow REAL NOT NULL,            -- Pa at TemperatureHigh; -1: no limit
    TemperatureHigh REAL NOT NULL,        -- degC
    TemperatureLow REAL NOT NULL          -- degC
);

CREATE TABLE ClearanceClass (
    ClearanceClassId TEXT NOT NULL PRIMARY KEY,
    ClearanceClassDescription TEXT
);

-- The pipe editor keeps a pipe's material by its id, so ids need not follow the list order.
CREATE TABLE PipeMaterial (
    PipeMaterialId INTEGER PRIMARY KEY,
    PipeMaterialName TEXT NOT NULL,
    PipeMaterialRoughnessCoeff REAL NOT NULL -- absolute roughness, mm
);

-- Exactly 39 elements; the k-th element by id drives quantity box k of the pipe editor.
CREATE TABLE PipeElement (
    PipeElementId INTEGER PRIMARY KEY,
    PipeElementName TEXT NOT NULL,
    PipeElementFamilyId INTEGER NOT NULL,
    K1Coeff REAL NOT NULL,
    K2Coeff REAL NOT NULL
);

-- Exactly 8 families, stored in the order of the pipe editor's element frames.
CREATE TABLE PipeElementFamily (
    PipeElementFamilyId INTEGER PRIMARY KEY,
    PipeElementFamilyName TEXT NOT NULL
);

CREATE TABLE DbaseVersion (
    DbaseVersionId INTEGER PRIMARY KEY,
    DbaseVersionNumber TEXT NOT NULL
);

CREATE TABLE TessaroOffice (
    TessaroOfficeId INTEGER PRIMARY KEY,
    TessaroOfficeName TEXT,
    TessaroOfficeAddress TEXT,
    TessaroOfficeTelephone TEXT,
    TessaroOfficeFax TEXT,
    TessaroOfficeEmail TEXT
);
