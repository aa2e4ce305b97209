-- The system-update database: the software slots, the versions and the history of updates into
-- the slots. The update service writes it; the program only reads it, so it ships empty.
-- Time stamps are kept in any form that SQLite's date functions accept (taken as UTC), so their
-- columns declare no type and store what the writer gives.

CREATE TABLE system_slots (
    system_slots_id INTEGER PRIMARY KEY,
    system_slots_name TEXT NOT NULL UNIQUE);

CREATE TABLE system_versions (
    system_versions_id INTEGER PRIMARY KEY,
    system_versions_major INTEGER NOT NULL,
    system_versions_minor INTEGER NOT NULL,
    system_versions_patch INTEGER NOT NULL,
    system_versions_prerelease TEXT,
    system_versions_build TEXT,
    system_versions_timestamp NOT NULL);

-- The highest revision of a slot is its current content.
CREATE TABLE system_updates (
    system_updates_id INTEGER PRIMARY KEY,
    system_slots_id INTEGER NOT NULL REFERENCES system_slots (system_slots_id),
    system_versions_id INTEGER NOT NULL REFERENCES system_versions (system_versions_id),
    system_updates_revision INTEGER NOT NULL,
    system_updates_timestamp NOT NULL);
