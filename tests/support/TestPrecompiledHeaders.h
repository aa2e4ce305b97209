// The headers of the tests, compiled once with tavo_testsupport and reused by every test: Qt Core
// as a whole, since <QtTest> pulls it in, and the test library's own heavy parts. qtest.h itself stays
// out: what it declares depends on the Qt modules a test links (QT_GUI_LIB, QT_NETWORK_LIB), which
// would make the one precompiled header unusable for half of the tests.
#pragma once

#include "PrecompiledHeaders.h"

#include <QtCore/QtCore>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
#include <QtTest/qtestdata.h>
#include <QtTest/qtesteventloop.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
