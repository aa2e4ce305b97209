#pragma once

#include <QObject>
#include <QtGlobal>

namespace Data::Tree {

// The signal repetition shared by the data-point decorators: the decorated data point's
// contentChanged (and, for ranged parameters, the limit signals) re-emitted by the decorator with
// the same arguments. The connections live as long as both objects.
class DecoratorSignals
{
public:
    template<typename Interface>
    static void repeat(Interface &decorator, const Interface *decorated)
    {
        Q_ASSERT_X(decorated, "DecoratorSignals::repeat", "a decorator needs a data point");
        if (!decorated)
            return;
        QObject::connect(decorated, &Interface::contentChanged, &decorator, &Interface::contentChanged);
    }

    template<typename Interface>
    static void repeatWithLimits(Interface &decorator, const Interface *decorated)
    {
        repeat(decorator, decorated);
        if (!decorated)
            return;
        QObject::connect(decorated, &Interface::minValueChanged, &decorator, &Interface::minValueChanged);
        QObject::connect(decorated, &Interface::maxValueChanged, &decorator, &Interface::maxValueChanged);
    }
};

} // namespace Data::Tree
