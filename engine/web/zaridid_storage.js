// zaridid_storage.js — the data folder kept in the browser's IndexedDB (an emscripten JS
// library).
//
// The game writes its folder (the save, its backup, the preferences) in memory with the same
// code as on the desktop: temp file, backup, rename. This side mirrors the folder into
// IndexedDB in two steps, so a tab killed at any moment keeps the last good copy:
//   1. every changed file is written as "pending/<name>" in one transaction, asked to be
//      durable ('strict'); the records the game loads are not touched;
//   2. once that is on disk, one transaction puts each pending copy under its own name,
//      deletes the pending copy and the records of files the game removed.
// A transaction is all or nothing, so the stored folder is always either the old one or the
// new one. Pending copies found at start (a step 2 that never ran) are dropped. A refused
// or full storage is reported to the game (zw_storage_poll) and a full one tried again
// later; the stored records stay as they were. A stored folder that cannot be read is
// never written over.

mergeInto(LibraryManager.library, {
  $ZStore__postset: 'ZStore.synced = new Map(); ZStore.seen = new Map(); addOnPreRun(ZStore.load);',
  $ZStore: {
    dir: '/zaridid',
    db: null,
    synced: null,          // name -> the bytes stored under it (a Map, made at start)
    seen: null,            // name -> "ino:mtime:size" when last compared (a Map)
    busy: false,
    again: false,
    retryAt: 0,
    status: 0,             // 0 fine, 1 storage refused, 2 storage full
    reported: -1,
    syncs: 0,              // completed mirror passes (the browser tests wait on it)
    hold: false,           // tests: stop after step 1, as a tab killed between the steps
    onStep: null,          // tests: called with 'pending' once step 1 has started

    open: function () {
      return new Promise(function (resolve, reject) {
        if (!window.indexedDB) {
          reject(new Error('no IndexedDB'));
          return;
        }
        var req = indexedDB.open('zaridid', 1);
        req.onupgradeneeded = function () { req.result.createObjectStore('files'); };
        req.onsuccess = function () { resolve(req.result); };
        req.onerror = function () { reject(req.error); };
        req.onblocked = function () { reject(new Error('blocked')); };
      });
    },
    // One tab at a time keeps the folder, as one process holds the desktop's folder lock: a
    // second tab of the game plays from the stored folder but never writes it, so two tabs
    // never put older progress over newer. The lock goes with the tab.
    lock: function () {
      return new Promise(function (resolve) {
        if (!navigator.locks) {
          resolve(true);
          return;
        }
        navigator.locks.request('zaridid-folder', {ifAvailable: true}, function (lock) {
          resolve(!!lock);
          return lock ? new Promise(function () {}) : undefined;  // held until the tab goes
        }).catch(function () { resolve(true); });
      });
    },
    load: function () {
      try { FS.mkdir(ZStore.dir); } catch (e) {}
      addRunDependency('zaridid-storage');
      var done = function () { removeRunDependency('zaridid-storage'); };
      ZStore.lock().then(function (held) {
        if (!held) {
          console.error('storage: the game is open in another tab; this one does not store its progress');
          ZStore.waitForLock();
        }
        ZStore.read(held, done);
      });
    },
    // The other tab went away (or was still closing when this one started): this tab takes
    // the folder over only when nothing was stored since it read it, so its progress comes
    // from what is stored and puts nothing newer away.
    waitForLock: function () {
      navigator.locks.request('zaridid-folder', function () {
        return ZStore.open().then(function (db) {
          var stored = new Map();
          var tx = db.transaction('files', 'readonly');
          var req = tx.objectStore('files').openCursor();
          req.onsuccess = function () {
            var cur = req.result;
            if (!cur) return;
            if (String(cur.key).indexOf('/') < 0) stored.set(String(cur.key), cur.value);
            cur.continue();
          };
          return new Promise(function (resolve) {
            tx.oncomplete = function () {
              var same = stored.size === ZStore.synced.size;
              stored.forEach(function (bytes, name) { same = same && ZStore.same(bytes, ZStore.synced.get(name)); });
              if (!same) {
                console.error('storage: another tab stored newer progress; this one goes on without storing');
                db.close();
                resolve();
                return;
              }
              ZStore.db = db;
              ZStore.status = 0;
              ZStore.again = true;
              resolve(new Promise(function () {}));  // held from now on
            };
            tx.onabort = function () { db.close(); resolve(); };
          }).then(function (hold) { return hold; });
        }, function () {});
      }).catch(function () {});
    },
    read: function (held, done) {
      // A folder that could not be read is never written over: the game runs from memory
      // and the stored records stay as they are for a later visit.
      var unreadable = function (err) {
        console.error('storage: the saved folder could not be read: ' + err);
        ZStore.db = null;
        ZStore.status = 1;
        done();
      };
      ZStore.open().then(function (db) {
        try {
          var tx = db.transaction('files', held ? 'readwrite' : 'readonly');
          var store = tx.objectStore('files');
          var req = store.openCursor();
          req.onsuccess = function () {
            var cur = req.result;
            if (!cur) return;
            var name = String(cur.key);
            if (name.indexOf('/') >= 0) {
              if (held) cur.delete();  // a copy whose second step never ran: the named record is the good one
            } else if (cur.value instanceof Uint8Array) {
              FS.writeFile(ZStore.dir + '/' + name, cur.value);
              ZStore.synced.set(name, cur.value);
            }
            cur.continue();
          };
          tx.oncomplete = function () {
            if (held) {
              ZStore.db = db;
            } else {
              db.close();
              ZStore.status = 1;
            }
            ZStore.snapshot();
            done();
          };
          tx.onabort = function () { unreadable(tx.error); };
        } catch (e) {
          unreadable(e);
        }
      }, function (err) {
        console.error('storage: the browser refused its storage: ' + err);
        ZStore.status = 1;
        done();
      });
    },
    files: function () {
      var out = [];
      var names;
      try { names = FS.readdir(ZStore.dir); } catch (e) { return out; }
      names.forEach(function (name) {
        if (name === '.' || name === '..') return;
        var st = FS.stat(ZStore.dir + '/' + name);
        if (FS.isFile(st.mode)) out.push({name: name, key: st.ino + ':' + (+st.mtime) + ':' + st.size});
      });
      return out;
    },
    // Remembers what the folder looks like now, so the next poll sees only new writes.
    snapshot: function () {
      ZStore.seen.clear();
      ZStore.files().forEach(function (f) { ZStore.seen.set(f.name, f.key); });
    },
    changed: function () {
      var files = ZStore.files();
      if (files.length !== ZStore.seen.size) return true;
      return files.some(function (f) { return ZStore.seen.get(f.name) !== f.key; });
    },
    same: function (a, b) {
      if (!a || !b || a.length !== b.length) return false;
      for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
      return true;
    },
    fail: function (err) {
      var full = err && (err.name === 'QuotaExceededError' || /quota/i.test(String(err)));
      ZStore.status = full ? 2 : 1;
      console.error('storage: the folder could not be stored: ' + err);
      ZStore.busy = false;
      ZStore.again = true;
      ZStore.retryAt = Date.now() + 5000;
    },
    // Starts a mirror pass when the folder changed since the last one (or force is set).
    sync: function (force) {
      if (!ZStore.db) {
        if (ZStore.status === 0) ZStore.status = 1;
        return;
      }
      if (ZStore.busy) {
        ZStore.again = true;
        return;
      }
      if (!force && !ZStore.changed() && !ZStore.again) return;
      if (!force && Date.now() < ZStore.retryAt) return;
      ZStore.again = false;
      var files = ZStore.files();
      ZStore.snapshot();
      var puts = [];
      var present = new Set();
      files.forEach(function (f) {
        present.add(f.name);
        var bytes = FS.readFile(ZStore.dir + '/' + f.name);
        if (!ZStore.same(bytes, ZStore.synced.get(f.name))) puts.push({name: f.name, bytes: bytes});
      });
      var removed = [];
      ZStore.synced.forEach(function (_, name) { if (!present.has(name)) removed.push(name); });
      if (puts.length === 0 && removed.length === 0) return;
      ZStore.busy = true;
      var db = ZStore.db;
      var tx1;
      try {
        tx1 = db.transaction('files', 'readwrite', {durability: 'strict'});
        var s1 = tx1.objectStore('files');
        puts.forEach(function (p) { s1.put(p.bytes, 'pending/' + p.name); });
      } catch (e) {
        ZStore.fail(e);
        return;
      }
      tx1.onabort = tx1.onerror = function () { ZStore.fail(tx1.error); };
      tx1.oncomplete = function () {
        if (ZStore.hold) return;  // tests: the tab dies here
        var tx2;
        try {
          tx2 = db.transaction('files', 'readwrite', {durability: 'strict'});
          var s2 = tx2.objectStore('files');
          puts.forEach(function (p) {
            s2.put(p.bytes, p.name);
            s2.delete('pending/' + p.name);
          });
          removed.forEach(function (name) { s2.delete(name); });
        } catch (e) {
          ZStore.fail(e);
          return;
        }
        tx2.onabort = tx2.onerror = function () { ZStore.fail(tx2.error); };
        tx2.oncomplete = function () {
          puts.forEach(function (p) { ZStore.synced.set(p.name, p.bytes); });
          removed.forEach(function (name) { ZStore.synced.delete(name); });
          ZStore.busy = false;
          ZStore.status = 0;
          ZStore.retryAt = 0;
          ZStore.syncs++;
          if (ZStore.again) ZStore.sync(false);
        };
      };
      if (ZStore.onStep) ZStore.onStep('pending');
    },
  },

  // After every frame: mirrors the folder when the game wrote to it. Returns the storage
  // status when it changed since the last call (-1 otherwise).
  zw_storage_poll__deps: ['$ZStore'],
  zw_storage_poll: function () {
    ZStore.sync(false);
    if (ZStore.status === ZStore.reported) return -1;
    ZStore.reported = ZStore.status;
    return ZStore.status;
  },

  // The page goes to the background or away: mirror now, even inside a retry wait.
  zw_storage_flush__deps: ['$ZStore'],
  zw_storage_flush: function () {
    ZStore.sync(true);
  },
});
