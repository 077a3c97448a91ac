#include "engine/desktop/LeakCheckDriverPin.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace engine::desktop {

#if defined(__SANITIZE_ADDRESS__)
void PinGlDriverForLeakCheck() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            return 0;
        },
        &drivers);
    // Opening an already loaded library with NODELETE marks it to stay; the handle itself is not needed.
    for (const auto& d : drivers) dlopen(d.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void PinGlDriverForLeakCheck() {}
#endif

}  // namespace engine::desktop
