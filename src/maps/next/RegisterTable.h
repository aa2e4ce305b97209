#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/NodeKeyRow.h"

namespace Net::Modbus::Next {

// The record layouts of the generated register tables of the current map: constant data without
// initialiser code. A path points to a static array of node key rows below the Server node; the
// arrays live for the whole run.

// A coil, a discrete input, or a register of one or three words (Bool, Enum, Date, Time).
struct RegisterEntry
{
    int address;
    Data::Tree::ParamClass::Id paramClass;
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
};

struct Int64RegisterEntry
{
    int address;
    Data::Tree::ParamClass::Id paramClass;
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
    // 1: a signed 32-bit value in two registers, high word at address; 0: one register.
    int twoRegisters;
    // 1: a one-register value is unsigned 16-bit; 0: signed.
    int unsignedValue;
};

struct StringRegisterEntry
{
    int address;
    Data::Tree::ParamClass::Id paramClass;
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
    // The registers the text may occupy; the text never reaches beyond them.
    int length;
};

class SourceRegistry;

struct NodeRegisterEntry
{
    int address;
    Data::Tree::ParamClass::Id paramClass;
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
    // The accessor of the registry that codes the node; a function, so that the row stays constant.
    const SourceRegistry &(*registry)();
};

struct Float64RegisterEntry
{
    int address32;
    int address16;
    Data::Tree::ParamClass::Id paramClass;
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
    // Multipliers of the 16-bit format in SI and in IP units.
    float scaleSi;
    float scaleIp;
    // 1: the scaled integer of the 16-bit format takes two registers, high word first.
    int twoRegisters16;
    // 1: the scaled integer of the 16-bit format is unsigned.
    int unsignedValue;
};

// One table: its records, contiguous, in table order.
template<typename Entry>
struct RegisterTable
{
    const Entry *entries;
    int count;

    const Entry *begin() const { return entries; }
    const Entry *end() const { return entries ? entries + count : entries; }
};

} // namespace Net::Modbus::Next
