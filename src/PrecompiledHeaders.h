// The Qt, Boost and standard headers nearly every source of src/ includes, compiled once with
// tavo_util and reused by the libraries above it (cmake/TavoBuild.cmake). Only headers of Qt Core, the
// standard library and the Boost templates of the data tree's ranges belong here: they are the same
// for every library and never change, so a change to the project's own headers never rebuilds this
// one. Sources still include what they use.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaEnum>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVector>

// Every node's child, parent and subtree ranges: about a second of every source that includes the
// tree's nodes.
#include <boost/iterator/iterator_facade.hpp>
#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
