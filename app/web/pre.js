// The page's side of the game's storage. The save folder ($HOME/.local/share) is an IndexedDB
// mount, read back before main starts; the store asks for a copy after every flush
// (engine/storage/DeviceSync.cpp), and copies never overlap: one asked for meanwhile runs next.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var root = '/home/web_user/.local/share';
  ['/home/web_user/.local', root].forEach(function (dir) {
    try { FS.mkdir(dir); } catch (e) { /* already there */ }
  });
  FS.mount(IDBFS, {}, root);
  addRunDependency('nf-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('noodlefarm: the saved game could not be read: ' + err);
    removeRunDependency('nf-saves');
  });
});

// Copies asked for and copies done, by number, so that the page's tests can wait for a save.
Module.nfSyncAsked = 0;
Module.nfSynced = 0;
Module.nfSyncFiles = (function () {
  var busy = false;
  function copy() {
    busy = true;
    var covers = Module.nfSyncAsked;
    FS.syncfs(false, function (err) {
      if (err) console.warn('noodlefarm: the saved game was not kept: ' + err);
      else Module.nfSynced = covers;
      busy = false;
      if (Module.nfSyncAsked > covers) copy();
    });
  }
  return function () {
    Module.nfSyncAsked++;
    if (!busy) copy();
  };
})();
