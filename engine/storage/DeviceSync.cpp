#include "engine/storage/DeviceSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace nf {

void SyncFilesToDevice() {
#ifdef __EMSCRIPTEN__
  // The page's script (app/web/pre.js) owns the mount and the copies.
  EM_ASM({
    if (Module.nfSyncFiles) Module.nfSyncFiles();
  });
#endif
}

}  // namespace nf
