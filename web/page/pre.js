// Runs inside the game's module before it starts: the save folder on IndexedDB, read in
// before main, and the writer that sends it back out after each change.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save');
  FS.syncfs(true, function (e) {
    if (e) err('[warning] save: the saved game cannot be read from this browser (' + e + '); starting fresh');
    removeRunDependency('save');
  });
});

Module['comboheartSyncSave'] = (function () {
  var busy = false, again = false;
  function write() {
    busy = true;
    FS.syncfs(false, function (e) {
      busy = false;
      if (e) err('[error] save: the game cannot be written to this browser (' + e + ')');
      else Module['comboheartSavesWritten'] = (Module['comboheartSavesWritten'] || 0) + 1;
      if (again) { again = false; write(); }
    });
  }
  return function () { if (busy) again = true; else write(); };
})();

addEventListener('pagehide', function () { Module['comboheartSyncSave'](); });
