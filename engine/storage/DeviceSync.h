#pragma once
// A flushed save must outlive the process. On the desktop the flush's own full sync has put it
// on the disk; in the browser the files live in memory and this copies them into the page's
// persistent storage (IndexedDB), in the background and at most one copy at a time.
namespace nf {

void SyncFilesToDevice();

}  // namespace nf
