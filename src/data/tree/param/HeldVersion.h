#pragma once

#include <optional>

namespace Data::Tree {

// The version that a parameter of the tree holds in memory, which a failed commit may have taken
// back from the file (a build's first version, a row the build wrote for it): the tree stores it
// again before anything else is written there (Node::Context).
class HeldVersion
{
public:
    virtual ~HeldVersion() = default;

    // Stores the version held unless the file's newest revision (empty: none) is at least as new.
    // True when the file holds it then, or when the parameter keeps no versions.
    virtual bool storeHeldVersion(std::optional<int> storedRevision) = 0;
};

} // namespace Data::Tree
