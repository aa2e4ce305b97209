-- The permanent log: operating statistics that outlive restarts and software updates. The
-- program creates none of these tables and none of their fixed rows; it inserts only fans,
-- their bins, pad service intervals and pumps, and otherwise updates values and time stamps.
-- Time stamps are Julian day numbers in UTC.

-- The unit's counters; the program writes the row with id 1.
CREATE TABLE controller (
    controller_id INTEGER PRIMARY KEY,
    controller_energy_consumption INTEGER NOT NULL DEFAULT 0,
    controller_motor_regl_operation_active_time INTEGER NOT NULL DEFAULT 0,
    controller_timestamp_start REAL,
    controller_timestamp_stop REAL);

INSERT INTO controller (controller_id, controller_energy_consumption,
    controller_motor_regl_operation_active_time, controller_timestamp_start,
    controller_timestamp_stop)
VALUES (1, 0, 0, NULL, NULL);

-- Every EC fan the unit has seen. A fan that reports again is the same fan (INSERT OR IGNORE).
CREATE TABLE fans (
    fans_id INTEGER PRIMARY KEY,
    fan_serial_number TEXT NOT NULL,
    fan_motor_type INTEGER NOT NULL,
    fan_serial_numbers_timestamp_start REAL,
    fan_serial_numbers_timestamp_stop REAL,
    UNIQUE (fan_serial_number, fan_motor_type));

-- Layouts of the per-fan modulation-level distribution; the highest id is the current one.
CREATE TABLE fan_modulation_level_distributions (
    fan_modulation_level_distributions_id INTEGER PRIMARY KEY,
    fan_modulation_level_distributions_count INTEGER NOT NULL);

INSERT INTO fan_modulation_level_distributions (fan_modulation_level_distributions_id,
    fan_modulation_level_distributions_count)
VALUES (1, 8);

-- One row per fan, layout and bin index; a new fan's bins start at zero minutes.
CREATE TABLE fan_modulation_level_distribution_bins (
    fan_modulation_level_distribution_bins_id INTEGER PRIMARY KEY,
    fans_id INTEGER NOT NULL REFERENCES fans (fans_id),
    fan_modulation_level_distributions_id INTEGER NOT NULL
        REFERENCES fan_modulation_level_distributions (fan_modulation_level_distributions_id),
    fan_modulation_level_distribution_bins_idx INTEGER NOT NULL,
    fan_modulation_level_distribution_bins_value INTEGER NOT NULL DEFAULT 0,
    UNIQUE (fans_id, fan_modulation_level_distributions_id,
        fan_modulation_level_distribution_bins_idx));

-- Control-value distributions per fan group (1 and 2); per group the highest revision is the
-- current one.
CREATE TABLE modulation_level_distributions (
    modulation_level_distributions_id INTEGER PRIMARY KEY,
    modulation_level_distributions_revision INTEGER NOT NULL,
    fan_group_id INTEGER NOT NULL,
    modulation_level_distributions_stop REAL,
    UNIQUE (fan_group_id, modulation_level_distributions_revision));

CREATE TABLE modulation_level_distribution_bins (
    modulation_level_distribution_bins_id INTEGER PRIMARY KEY,
    modulation_level_distributions_id INTEGER NOT NULL
        REFERENCES modulation_level_distributions (modulation_level_distributions_id),
    modulation_level_distribution_bins_idx INTEGER NOT NULL,
    modulation_level_distribution_bins_value INTEGER NOT NULL DEFAULT 0,
    UNIQUE (modulation_level_distributions_id, modulation_level_distribution_bins_idx));

-- The distribution takes the first rows by bin id, so group 1 comes first: bins 1 to 8 of
-- group 1, then bins 1 to 8 of group 2.
INSERT INTO modulation_level_distributions (modulation_level_distributions_id,
    modulation_level_distributions_revision, fan_group_id, modulation_level_distributions_stop)
VALUES (1, 1, 1, NULL), (2, 1, 2, NULL);

INSERT INTO modulation_level_distribution_bins (modulation_level_distribution_bins_id,
    modulation_level_distributions_id, modulation_level_distribution_bins_idx,
    modulation_level_distribution_bins_value)
VALUES (1, 1, 1, 0), (2, 1, 2, 0), (3, 1, 3, 0), (4, 1, 4, 0),
    (5, 1, 5, 0), (6, 1, 6, 0), (7, 1, 7, 0), (8, 1, 8, 0),
    (9, 2, 1, 0), (10, 2, 2, 0), (11, 2, 3, 0), (12, 2, 4, 0),
    (13, 2, 5, 0), (14, 2, 6, 0), (15, 2, 7, 0), (16, 2, 8, 0);

-- Water totals of the basin inlet and outlet meters in whole litres; one row.
CREATE TABLE automatic_purge (
    automatic_purge_id INTEGER PRIMARY KEY,
    purge_basin_inlet_water_consumption INTEGER NOT NULL DEFAULT 0,
    purge_basin_outlet_water_consumption INTEGER NOT NULL DEFAULT 0);

INSERT INTO automatic_purge (automatic_purge_id, purge_basin_inlet_water_consumption,
    purge_basin_outlet_water_consumption)
VALUES (1, 0, 0);

-- Pad service intervals: running totals, one row per interval; the open interval is the newest
-- row and the only one without a time stamp. AUTOINCREMENT keeps the newest id the highest
-- even after old rows were deleted.
CREATE TABLE hydropad_service_intervals (
    hydropad_service_intervals_id INTEGER PRIMARY KEY AUTOINCREMENT,
    hydropad_service_intervals_timestamp REAL,
    hydropad_service_intervals_water_consumption INTEGER NOT NULL DEFAULT 0,
    hydropad_service_intervals_uptime INTEGER NOT NULL DEFAULT 0,
    hydropad_service_intervals_wetting_time INTEGER NOT NULL DEFAULT 0);

-- A closed first interval with zero totals: the first start opens the next interval and has a
-- pre-active interval to count from. Closed at 1970-01-01 00:00:00 UTC, before any service.
INSERT INTO hydropad_service_intervals (hydropad_service_intervals_id,
    hydropad_service_intervals_timestamp, hydropad_service_intervals_water_consumption,
    hydropad_service_intervals_uptime, hydropad_service_intervals_wetting_time)
VALUES (1, 2440587.5, 0, 0, 0);

-- Operating data of the twin pumps and their heads; empty until a twin pump is first built.
CREATE TABLE pumps (
    pumps_id INTEGER PRIMARY KEY,
    pumps_monitor_start REAL,
    pumps_monitor_stop REAL,
    pumps_operating_time INTEGER NOT NULL DEFAULT 0);

-- One twin pump per coil.
CREATE TABLE multi_pumps (
    pumps_id INTEGER PRIMARY KEY REFERENCES pumps (pumps_id),
    multi_pumps_coil_subidx INTEGER NOT NULL UNIQUE);

-- One row per head of a twin pump.
CREATE TABLE pump_heads (
    pumps_id INTEGER PRIMARY KEY REFERENCES pumps (pumps_id),
    multi_pumps_id INTEGER NOT NULL REFERENCES multi_pumps (pumps_id),
    pump_heads_subidx INTEGER NOT NULL,
    pump_heads_start_count INTEGER NOT NULL DEFAULT 0,
    UNIQUE (multi_pumps_id, pump_heads_subidx));
