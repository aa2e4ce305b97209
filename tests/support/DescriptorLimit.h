#pragma once

#include <sys/resource.h>

namespace TestSupport {

// The process's descriptor limit set just above the descriptors it has open, until destruction.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(int free);
    ~DescriptorLimit();
    DescriptorLimit(const DescriptorLimit &) = delete;
    DescriptorLimit &operator=(const DescriptorLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_usual {};
    bool m_set = false;
};

} // namespace TestSupport
