-- The parameter-set skeleton: an empty set that is copied and filled on export. The application
-- id marks a file as a parameter set; the value columns carry no declared type, so the newest
-- version of every parameter is copied without conversion and comes back on import unchanged.

PRAGMA application_id = 1601933201;

-- Written with INSERT OR REPLACE, one row per metadata key.
CREATE TABLE metadata (
    metadata_id INTEGER PRIMARY KEY,
    metadata_value);

-- Node and parameter rows keep the ids of the node-parameter database they come from.
CREATE TABLE node_objects (
    node_objects_id INTEGER PRIMARY KEY,
    node_classes_id INTEGER NOT NULL,
    node_objects_subidx INTEGER NOT NULL,
    node_objects_parent INTEGER);

CREATE TABLE param_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_classes_id INTEGER NOT NULL,
    node_objects_id INTEGER NOT NULL);

-- At most one value per parameter object and type.
CREATE TABLE param_bool_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_bool_objects_value);

CREATE TABLE param_enum_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_enum_objects_value);

CREATE TABLE param_float64_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_float64_objects_value);

CREATE TABLE param_string_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_string_objects_value);

CREATE TABLE param_int64_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_int64_objects_value);

CREATE TABLE param_date_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_date_objects_value);

CREATE TABLE param_time_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_time_objects_value);

CREATE TABLE param_node_objects (
    param_objects_id INTEGER PRIMARY KEY,
    param_node_objects_value);
