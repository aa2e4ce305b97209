// The headers of the tests, compiled once with tavo_testsupport and reused by every test: the
// libraries' common headers and the test library's own heavy parts. Tests include <QTest>, not the
// module header <QtTest>, which pulls in Qt Core as a whole: its inline code left every source of a test
// a second of template instantiations to do, even with the header precompiled. qtest.h itself stays
// out: what it declares depends on the Qt modules a test links (QT_GUI_LIB, QT_NETWORK_LIB), which
// would make the one precompiled header unusable for half of the tests. The Qt Gui and Network
// headers that qtest.h then includes are here, since they do not ask for those defines.
#pragma once

#include "PrecompiledHeaders.h"

#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
#include <QtTest/qtestdata.h>
#include <QtTest/qtesteventloop.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <QtGui/qcolor.h>
#include <QtGui/qevent.h>
#include <QtGui/qguiapplication.h>
#include <QtGui/qicon.h>
#include <QtGui/qimage.h>
#include <QtGui/qkeysequence.h>
#include <QtGui/qpixmap.h>
#include <QtGui/qregion.h>
#include <QtGui/qvector2d.h>
#include <QtGui/qvector3d.h>
#include <QtGui/qvector4d.h>
#include <QtGui/qwindow.h>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkReply>
