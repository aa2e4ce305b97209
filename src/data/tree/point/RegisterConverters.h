#pragma once

namespace Data::Tree {

// Registers the std::optional<int> converters (to and from QVariant, to QString), the content
// types of the typed data points and the node's meta-types. The process entry calls it once at
// start, tests in initTestCase; a second call does nothing.
void registerConverters();

} // namespace Data::Tree
