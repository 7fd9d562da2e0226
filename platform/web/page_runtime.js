// The page's side of the browser backend, compiled into duskrift.js (--pre-js): the message
// overlay, the storage of the working folder in IndexedDB, the file picker and downloads.
// platform/web/page_bridge.cpp calls these through Module.

Module.duskDownload = function (blob, name) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
};

// A box over the page with a caption, a text and buttons; Return and Escape press the last.
Module.duskBox = function (caption, text, buttons) {
  var shade = document.createElement('div');
  shade.className = 'dusk-box-shade';
  var box = document.createElement('div');
  box.className = 'dusk-box';
  box.setAttribute('role', 'dialog');
  var title = document.createElement('div');
  title.className = 'dusk-box-caption';
  title.textContent = caption;
  var body = document.createElement('div');
  body.className = 'dusk-box-text';
  body.textContent = text;
  var row = document.createElement('div');
  row.className = 'dusk-box-buttons';
  box.appendChild(title);
  box.appendChild(body);
  box.appendChild(row);
  shade.appendChild(box);
  var closed = false;
  function close() {
    if (closed) return;
    closed = true;
    document.removeEventListener('keydown', onKey, true);
    shade.remove();
  }
  function onKey(e) {
    if (e.key === 'Enter' || e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      buttons[buttons.length - 1].press();
      close();
    }
  }
  buttons.forEach(function (b) {
    var button = document.createElement('button');
    button.textContent = b.label;
    button.addEventListener('click', function () { b.press(); if (!b.keepOpen) close(); });
    row.appendChild(button);
  });
  document.addEventListener('keydown', onKey, true);
  (document.getElementById('stage') || document.body).appendChild(shade);
  var last = row.lastChild;
  if (last) last.focus();
  return {close: close, isClosed: function () { return closed; }};
};

Module.duskMessage = {
  box: null,
  open: function (icon, caption, text) {
    Module.duskMessage.box = Module.duskBox(caption, text, [{label: 'OK', press: function () {}}]);
    if (Module.onMessage) Module.onMessage(caption, text);
  },
  isOpen: function () {
    var box = Module.duskMessage.box;
    return !!box && !box.isClosed();
  },
};

// The working folder's stored parts: loaded from IndexedDB once, written back after every
// change of a file there (a safe write ends with a rename), one write-back at a time.
Module.duskStorage = {
  folders: [],
  ready: false,
  error: '',
  syncing: false,
  again: false,
  takeError: function () {
    var error = Module.duskStorage.error;
    Module.duskStorage.error = '';
    return error;
  },
  inside: function (path) {
    return Module.duskStorage.folders.some(function (f) { return path.indexOf(f + '/') === 0; });
  },
  sync: function () {
    var storage = Module.duskStorage;
    if (storage.syncing) { storage.again = true; return; }
    storage.syncing = true;
    try {
      if (Module.duskStorageFault) throw new Error(Module.duskStorageFault);
      FS.syncfs(false, function (err) {
        storage.syncing = false;
        if (err) storage.error = String(err && err.message || err);
        if (Module.onStorageSynced) Module.onStorageSynced(storage.error);
        if (storage.again) { storage.again = false; storage.sync(); }
      });
    } catch (e) {
      storage.syncing = false;
      storage.error = String(e && e.message || e);
    }
  },
  start: function (folders) {
    var storage = Module.duskStorage;
    storage.folders = folders;
    folders.forEach(function (folder) {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    });
    // The file system's own calls, watched: a write closed, a rename or a removal there.
    var write = FS.write, close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.write = function (stream) {
      if (stream.path && storage.inside(stream.path)) stream.duskWritten = true;
      return write.apply(FS, arguments);
    };
    FS.close = function (stream) {
      var written = stream.duskWritten;
      var result = close.apply(FS, arguments);
      if (written) storage.sync();
      return result;
    };
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      if (storage.inside(from) || storage.inside(to)) storage.sync();
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.apply(FS, arguments);
      if (storage.inside(path)) storage.sync();
      return result;
    };
    try {
      FS.syncfs(true, function (err) {
        if (err) storage.error = String(err && err.message || err);
        storage.ready = true;
      });
    } catch (e) {
      storage.error = String(e && e.message || e);
      storage.ready = true;
    }
  },
};

// The game's open dialog: the browser's file picker, started at once (the key press that asked
// for it lets the page open it) and from a button when the browser wanted a click first.
Module.duskPicker = {
  state: 0,
  path: '',
  open: function (title, suffix, folder) {
    var picker = Module.duskPicker;
    picker.state = 1;
    picker.path = '';
    var input = document.createElement('input');
    input.type = 'file';
    if (suffix) input.accept = '.' + suffix;
    var box = null;
    function finish(state) {
      if (picker.state !== 1) return;
      picker.state = state;
      if (box) box.close();
    }
    picker.finish = finish;
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) { finish(0); return; }
      file.arrayBuffer().then(function (data) {
        try {
          FS.mkdirTree(folder);
          var name = file.name.replace(/[\/\\]/g, '_');
          picker.path = folder + '/' + name;
          FS.writeFile(picker.path, new Uint8Array(data));
          finish(2);
        } catch (e) { finish(0); }
      }, function () { finish(0); });
    });
    input.addEventListener('cancel', function () { finish(0); });
    box = Module.duskBox(title, 'Choose a file' + (suffix ? ' (.' + suffix + ')' : '') + '.', [
      {label: 'Choose…', keepOpen: true, press: function () { input.click(); }},
      {label: 'Cancel', press: function () { finish(0); }},
    ]);
    if (Module.onPicker) Module.onPicker(title, suffix, folder);
    try { input.click(); } catch (e) {}
  },
  // For the page's own use (and its tests): a file handed in as if picked.
  choose: function (name, bytes, folder) {
    var picker = Module.duskPicker;
    FS.mkdirTree(folder);
    picker.path = folder + '/' + name;
    FS.writeFile(picker.path, bytes);
    if (picker.finish) picker.finish(2);
  },
};
