#include "platform/system/device.h"

namespace zk::platform {
namespace {
DeviceInfo& Current() {
    static DeviceInfo info;
    return info;
}
} // namespace

const DeviceInfo& Device::Info() { return Current(); }
void Device::SetInfo(DeviceInfo info) { Current() = std::move(info); }

} // namespace zk::platform
