// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the web desktop: builds each form's window out of native elements, follows
// the state the desktop sends, and hands the learner's events to the module's exported
// functions. It keeps no state of the forms beyond what the elements show.
"use strict";

(function () {
    // The program's font and the faces after it, as the desktop program picks them.
    const programFont = '"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback", sans-serif';
    const windows = new Map(); // id -> window record
    let topZ = 10;
    let timer = null;
    let modalOpen = false;
    let cascade = 0;
    // The window states as shuhai_window_state takes them.
    const windowStates = { normal: 0, minimised: 1, maximised: 2 };

    function call(name, ...args) {
        Module["_" + name](...args);
    }

    // Text goes into the module's heap for the call, and is freed when the call has returned:
    // the module copies it first.
    function callWithText(name, window, control, text) {
        const size = Module.lengthBytesUTF8(text) + 1;
        const copy = Module._malloc(size);
        Module.stringToUTF8(text, copy, size);
        try {
            call(name, window, control, copy);
        } finally {
            Module._free(copy);
        }
    }

    function fontOf(font) {
        const families = [font.family, font.fallback].filter((f) => f).map((f) => '"' + f + '"');
        families.push(programFont);
        return (font.bold ? "bold " : "") + font.pt + "pt " + families.join(", ");
    }

    // A caption with an access key ("控制(&C)"): the text shown, the key and the plain name.
    function accessKeyOf(text) {
        const at = text.indexOf("&");
        if (at < 0 || at + 1 >= text.length)
            return { key: "", plain: text };
        return { key: text[at + 1].toUpperCase(), plain: text.slice(0, at) + text.slice(at + 1), at };
    }

    function setCaptionWithKey(element, text) {
        const { key, plain, at } = accessKeyOf(text);
        element.textContent = "";
        if (!key) {
            element.textContent = plain;
            return;
        }
        element.append(plain.slice(0, at));
        const u = document.createElement("u");
        u.textContent = plain[at];
        element.append(u, plain.slice(at + 1));
    }

    function raise(win) {
        win.element.style.zIndex = String(++topZ);
    }

    function topWindow() {
        let best = null;
        for (const win of windows.values())
            if (win.element.style.display !== "none" &&
                (!best || Number(win.element.style.zIndex) > Number(best.element.style.zIndex)))
                best = win;
        return best;
    }

    // A new element of the page with its class.
    function newElement(tag, className) {
        const made = document.createElement(tag);
        made.className = className;
        return made;
    }

    // A box of a window's title bar: clicked with the mouse, never a stop of the tab order.
    function titleBarButton(className, text, label, onClick) {
        const button = newElement("button", className);
        button.textContent = text;
        button.setAttribute("aria-label", label);
        button.tabIndex = -1;
        button.addEventListener("click", onClick);
        return button;
    }

    function makeWindow(id) {
        const element = newElement("section", "shuhai-window");
        element.setAttribute("role", "dialog");
        element.style.display = "none";
        const titleBar = newElement("div", "shuhai-title");
        const caption = newElement("span", "shuhai-caption");
        caption.id = "shuhai-caption-" + id;
        element.setAttribute("aria-labelledby", caption.id);
        const minimiseBox = titleBarButton("shuhai-box-button", "–", "最小化",
            () => call("shuhai_window_state", id, windowStates.minimised));
        const maximiseBox = titleBarButton("shuhai-box-button", "□", "最大化",
            () => toggleMaximised(win));
        const closeBox = titleBarButton("shuhai-box-button shuhai-close", "×", "关闭",
            () => call("shuhai_close", id));
        titleBar.append(caption, minimiseBox, maximiseBox, closeBox);
        const menuBar = newElement("div", "shuhai-menubar");
        menuBar.setAttribute("role", "menubar");
        menuBar.style.display = "none";
        const client = newElement("div", "shuhai-client");
        const background = newElement("canvas", "shuhai-background");
        client.append(background);
        // Inputs are no reliable live regions: what a box announces is spoken from these.
        const announcers = {};
        for (const politeness of ["polite", "assertive"]) {
            const region = newElement("div", "shuhai-announcer");
            region.setAttribute("aria-live", politeness);
            announcers[politeness] = region;
        }
        element.append(titleBar, menuBar, client, announcers.polite, announcers.assertive);
        document.getElementById("shuhai-desktop").append(element);
        const win = {
            id, element, titleBar, caption, minimiseBox, maximiseBox, closeBox, menuBar, client,
            background, announcers, options: null, controls: [], menus: new Map(), state: null,
            placed: false, everShown: false, taskButton: null, restoreTo: windowStates.normal,
        };
        element.addEventListener("pointerdown", () => raise(win), true);
        makeMovable(win);
        element.addEventListener("keydown", (event) => windowKey(win, event));
        windows.set(id, win);
        return win;
    }

    function isMaximised(win) {
        return win.state && win.state.state === "maximised";
    }

    function toggleMaximised(win) {
        call("shuhai_window_state", win.id,
             isMaximised(win) ? windowStates.normal : windowStates.maximised);
    }

    function desktopSize() {
        const desk = document.getElementById("shuhai-desktop");
        return { width: desk.clientWidth, height: desk.clientHeight };
    }

    // A window never leaves the page's reach: its title bar stays inside, wholly where the
    // window fits across the page (its close box too), else so that it can slide either way.
    function keepReachable(win, left, top) {
        const page = desktopSize();
        const w = win.element.offsetWidth;
        const low = Math.min(0, page.width - w), high = Math.max(0, page.width - w);
        const bar = win.titleBar.getBoundingClientRect().bottom - win.element.getBoundingClientRect().top;
        const lowest = Math.max(0, page.height - bar);
        win.element.style.left = Math.round(Math.min(high, Math.max(low, left))) + "px";
        win.element.style.top = Math.round(Math.min(lowest, Math.max(0, top))) + "px";
    }

    function makeMovable(win) {
        let start = null;
        win.titleBar.addEventListener("dblclick", (event) => {
            if (!event.target.closest("button") && win.state.maximiseBox)
                toggleMaximised(win);
        });
        win.titleBar.addEventListener("pointerdown", (event) => {
            if (event.button !== 0 || event.target.closest("button") || !win.state.movable ||
                isMaximised(win))
                return;
            start = { x: event.clientX, y: event.clientY,
                      left: win.element.offsetLeft, top: win.element.offsetTop };
            win.titleBar.setPointerCapture(event.pointerId);
        });
        win.titleBar.addEventListener("pointermove", (event) => {
            if (!start)
                return;
            keepReachable(win, start.left + event.clientX - start.x,
                          start.top + event.clientY - start.y);
        });
        const stop = () => { start = null; };
        win.titleBar.addEventListener("pointerup", stop);
        win.titleBar.addEventListener("pointercancel", stop);
    }

    function place(win) {
        const w = win.element.offsetWidth, h = win.element.offsetHeight;
        const page = desktopSize();
        let left, top;
        if (win.state.centred) {
            left = Math.max(0, (page.width - w) / 2);
            top = Math.max(0, (page.height - h) / 2);
        } else {
            cascade = (cascade + 1) % 8;
            left = 40 + cascade * 24;
            top = 20 + cascade * 24;
        }
        keepReachable(win, left, top);
        win.placed = true;
    }

    function taskButton(win, shown) {
        if (!shown) {
            if (win.taskButton)
                win.taskButton.remove();
            win.taskButton = null;
            return;
        }
        if (!win.taskButton) {
            win.taskButton = newElement("button", "shuhai-task");
            // As a desktop's task bar: a minimised window comes back, an open one to the front.
            win.taskButton.addEventListener("click", () => {
                if (win.state.state === "minimised") {
                    call("shuhai_window_state", win.id, win.restoreTo);
                } else {
                    raise(win);
                }
            });
            document.getElementById("shuhai-taskbar").append(win.taskButton);
        }
        win.taskButton.textContent = win.state.caption;
    }

    // The form's background at the screen's pixel ratio, over the client area: the form's
    // size, or the page's room when the window is maximised.
    function paintBackground(win) {
        const s = win.state;
        const canvas = win.background;
        const ratio = window.devicePixelRatio || 1;
        const width = isMaximised(win) ? Math.max(s.width, win.client.clientWidth) : s.width;
        const height = isMaximised(win) ? Math.max(s.height, win.client.clientHeight) : s.height;
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
        canvas.style.width = width + "px";
        canvas.style.height = height + "px";
        const g = canvas.getContext("2d");
        g.scale(ratio, ratio);
        if (s.back === s.backBottom) {
            g.fillStyle = s.back;
        } else {
            const gradient = g.createLinearGradient(0, 0, 0, height);
            gradient.addColorStop(0, s.back);
            gradient.addColorStop(1, s.backBottom);
            g.fillStyle = gradient;
        }
        g.fillRect(0, 0, width, height);
        if (s.drawing.length === 0)
            return;
        const font = { pt: s.drawingFont.pt, bold: s.drawingFont.bold,
                       family: s.drawingFamily, fallback: "" };
        g.font = fontOf(font);
        g.textBaseline = "alphabetic";
        const metrics = g.measureText("x");
        const ascent = metrics.fontBoundingBoxAscent || font.pt * 1.1;
        const lineHeight = ascent + (metrics.fontBoundingBoxDescent || font.pt * 0.3) + 1;
        const zone = 14 * g.measureText("0").width;
        let y = ascent;
        for (const line of s.drawing) {
            let x = 0;
            for (const item of line) {
                if (item.zone && zone > 0)
                    x = (Math.floor(x / zone) + 1) * zone;
                g.fillStyle = item.colour;
                g.fillText(item.text, x, y);
                x += g.measureText(item.text).width;
            }
            y += lineHeight;
        }
    }

    // The window follows the form's state; only what changed is touched.
    function syncWindow(win, s) {
        const old = win.state || {};
        win.state = s;
        if (old.caption !== s.caption) {
            win.caption.textContent = s.caption;
            if (win.taskButton)
                win.taskButton.textContent = s.caption;
        }
        win.closeBox.style.display = s.closeBox ? "" : "none";
        win.minimiseBox.style.display = s.minimiseBox ? "" : "none";
        win.maximiseBox.style.display = s.maximiseBox ? "" : "none";
        const maximised = s.state === "maximised";
        win.maximiseBox.textContent = maximised ? "❐" : "□";
        win.maximiseBox.setAttribute("aria-label", maximised ? "还原" : "最大化");
        win.element.classList.toggle("shuhai-maximised", maximised);
        if (s.state !== "minimised")
            win.restoreTo = maximised ? windowStates.maximised : windowStates.normal;
        win.client.style.width = maximised ? "" : s.width + "px";
        win.client.style.height = maximised ? "" : s.height + "px";
        if (s.drawingName) {
            win.background.removeAttribute("aria-hidden");
            win.background.setAttribute("role", "img");
            win.background.setAttribute("aria-label", s.drawingName);
            win.background.setAttribute("aria-description", s.drawingText);
        } else {
            win.background.setAttribute("aria-hidden", "true");
        }
        const shown = s.visible && s.state !== "minimised";
        win.element.style.display = shown ? "" : "none";
        // Every open window has its button, the minimised ones too, as on a desktop.
        taskButton(win, s.visible);
        // A window first shown maximised is placed at its own size when it is first restored.
        if (shown && !win.placed && !isMaximised(win))
            place(win);
        if (shown && !win.everShown) {
            win.everShown = true;
            raise(win);
        }
        // Painted once the window is laid out, so that a maximised one fills the page.
        if (old.width !== s.width || old.height !== s.height || old.back !== s.back ||
            old.backBottom !== s.backBottom || old.state !== s.state ||
            JSON.stringify(old.drawing) !== JSON.stringify(s.drawing))
            paintBackground(win);
        for (const c of win.controls)
            if (c && c.isDefault !== undefined)
                c.element.classList.toggle("shuhai-default", c.index === s.defaultButton);
    }

    function makeControl(win, index, s) {
        let element, input = null;
        switch (s.kind) {
        case "label":
            element = document.createElement("div");
            element.addEventListener("click", () => call("shuhai_click", win.id, index));
            break;
        case "textbox":
            if (s.multiLine) {
                element = input = document.createElement("textarea");
            } else {
                element = input = document.createElement("input");
                input.type = "text";
                input.autocomplete = "off";
            }
            input.spellcheck = false;
            input.addEventListener("input", () =>
                callWithText("shuhai_edit", win.id, index, input.value));
            break;
        case "button":
            element = document.createElement("button");
            element.type = "button";
            element.addEventListener("click", () => call("shuhai_click", win.id, index));
            break;
        case "option":
        case "checkbox": {
            element = document.createElement("label");
            input = document.createElement("input");
            input.type = s.kind === "option" ? "radio" : "checkbox";
            if (s.kind === "option")
                input.name = "shuhai-options-" + win.id;
            const text = document.createElement("span");
            element.append(input, text);
            input.addEventListener("click", () => call("shuhai_click", win.id, index));
            break;
        }
        case "line":
            element = document.createElementNS("http://www.w3.org/2000/svg", "svg");
            element.append(document.createElementNS("http://www.w3.org/2000/svg", "line"));
            element.setAttribute("aria-hidden", "true");
            break;
        case "combo":
        case "list":
            element = input = document.createElement("select");
            if (s.kind === "list")
                input.size = 2;
            input.addEventListener("change", () =>
                call("shuhai_choose", win.id, index, input.selectedIndex));
            break;
        case "table":
            // The table itself carries the name; the box around it scrolls.
            element = document.createElement("div");
            input = document.createElement("table");
            element.append(input);
            break;
        case "picture":
            element = document.createElement("canvas");
            element.setAttribute("role", "img");
            element.addEventListener("click", () => call("shuhai_click", win.id, index));
            break;
        case "menu":
            return makeMenu(win, index, s);
        case "entry":
        case "separator":
            return makeMenuEntry(win, index, s);
        default:
            return null;
        }
        element.classList.add("shuhai-control", "shuhai-" + s.kind);
        (s.kind === "option" ? optionGroup(win) : win.client).append(element);
        return { index, kind: s.kind, element, input: input || element,
                 isDefault: s.kind === "button" ? false : undefined };
    }

    // A window's option buttons form one group (they share one name), which a screen reader
    // counts ("2 of 3"); the group has no box of its own, so the buttons keep their places.
    function optionGroup(win) {
        if (!win.options) {
            win.options = newElement("div", "shuhai-options");
            win.options.setAttribute("role", "radiogroup");
            win.client.append(win.options);
        }
        return win.options;
    }

    function makeMenu(win, index, s) {
        const element = newElement("div", "shuhai-menu");
        const title = document.createElement("button");
        title.type = "button";
        title.setAttribute("role", "menuitem");
        title.setAttribute("aria-haspopup", "menu");
        title.setAttribute("aria-expanded", "false");
        title.tabIndex = -1;
        const list = newElement("div", "shuhai-menu-list");
        list.setAttribute("role", "menu");
        list.style.display = "none";
        element.append(title, list);
        win.menuBar.append(element);
        win.menuBar.style.display = "";
        const c = { index, kind: "menu", element, input: title, title, list };
        win.menus.set(s.name, c);
        title.addEventListener("click", () => toggleMenu(win, c));
        return c;
    }

    function makeMenuEntry(win, index, s) {
        const menu = win.menus.get(s.menu);
        if (!menu)
            return null;
        let element;
        if (s.kind === "separator") {
            element = newElement("div", "shuhai-menu-separator");
            element.setAttribute("role", "separator");
        } else {
            element = document.createElement("button");
            element.type = "button";
            element.className = "shuhai-menu-entry";
            element.setAttribute("role", "menuitem");
            element.tabIndex = -1;
            element.addEventListener("click", () => {
                closeMenus(win);
                call("shuhai_click", win.id, index);
            });
        }
        menu.list.append(element);
        return { index, kind: s.kind, element, input: element, menu };
    }

    function toggleMenu(win, menu) {
        const open = menu.list.style.display === "none";
        closeMenus(win);
        if (!open)
            return;
        menu.list.style.display = "";
        menu.title.setAttribute("aria-expanded", "true");
        const first = entriesOf(menu)[0];
        if (first)
            first.element.focus();
    }

    function closeMenus(win) {
        for (const menu of win.menus.values()) {
            menu.list.style.display = "none";
            menu.title.setAttribute("aria-expanded", "false");
        }
    }

    function entriesOf(menu) {
        return menu.entries ? menu.entries.filter((e) => e.usable()) : [];
    }

    function takeFocus(win) {
        const c = win.wantsFocus;
        if (!c || modalOpen || win.element.style.display === "none")
            return;
        c.input.focus();
        if (document.activeElement === c.input)
            win.wantsFocus = null;
    }

    // The description (the question, for the answer box) both as aria-description and by a
    // hidden element the control points to, which every browser's tree reads.
    function describe(win, c, description) {
        if (!description) {
            c.input.removeAttribute("aria-description");
            c.input.removeAttribute("aria-describedby");
            return;
        }
        if (!c.describer) {
            c.describer = newElement("span", "shuhai-announcer");
            c.describer.id = "shuhai-description-" + win.id + "-" + c.index;
            win.client.append(c.describer);
        }
        c.describer.textContent = description;
        c.input.setAttribute("aria-description", description);
        c.input.setAttribute("aria-describedby", c.describer.id);
    }

    // A live box's new text is spoken from the window's region of that politeness, as a new
    // node, so that the same text said again is heard again. A hidden window says nothing.
    function announce(win, politeness, text) {
        const region = win.announcers[politeness];
        if (!region || win.element.style.display === "none")
            return;
        const said = document.createElement("p");
        said.textContent = text.replace(/\s+/g, " ").trim();
        region.replaceChildren(said);
    }

    function syncCommon(win, c, s) {
        const e = c.element;
        // A control that goes away with the focus hands it on along the tab order, as on the
        // desktop (Start, once pressed, passes it to the answer box).
        const hadFocus = document.activeElement === c.input;
        const [x, y, w, h] = s.geometry;
        if (s.kind !== "line") {
            e.style.left = x + "px";
            e.style.top = y + "px";
            e.style.width = w + "px";
            e.style.height = h + "px";
        }
        e.style.display = s.visible ? "" : "none";
        e.style.font = fontOf(s.font);
        e.style.color = s.fore;
        if (s.accessibleName)
            c.input.setAttribute("aria-label", s.accessibleName);
        else
            c.input.removeAttribute("aria-label");
        describe(win, c, s.description);
        e.title = s.toolTip;
        e.style.cursor = s.busy ? "wait" : "";
        if ("disabled" in c.input)
            c.input.disabled = !s.enabled;
        if (!s.tabStop)
            c.input.tabIndex = -1;
        else if (c.kind === "table")
            c.input.tabIndex = 0; // a table takes the focus only when asked to
        else
            c.input.removeAttribute("tabindex");
        if (hadFocus && (!s.visible || !s.enabled))
            moveFocus(win, 1, c);
    }

    function syncControl(win, c, s) {
        const old = c.state;
        c.state = s;
        if (old && s.announce && s.live !== "off" && old.text !== s.text)
            announce(win, s.live, s.text);
        if (c.kind === "menu") {
            setCaptionWithKey(c.title, s.text);
            c.title.setAttribute("aria-label", accessKeyOf(s.text).plain);
            c.element.style.display = s.visible ? "" : "none";
            c.title.disabled = !s.enabled;
            return;
        }
        if (c.kind === "entry" || c.kind === "separator") {
            c.element.style.display = s.visible ? "" : "none";
            if (c.kind === "entry") {
                c.element.textContent = "";
                const caption = document.createElement("span");
                setCaptionWithKey(caption, s.text);
                const shortcut = newElement("span", "shuhai-shortcut");
                shortcut.textContent = s.shortcut;
                c.element.append(caption, shortcut);
                c.element.setAttribute("aria-label", accessKeyOf(s.text).plain);
                if (s.shortcut)
                    c.element.setAttribute("aria-keyshortcuts", s.shortcut.replace("Ctrl", "Control"));
                c.element.disabled = !s.enabled;
            }
            const menu = c.menu;
            menu.entries = menu.entries || [];
            if (!menu.entries.includes(c)) {
                menu.entries.push(c);
                c.usable = () => c.kind === "entry" && c.state.visible && c.state.enabled;
            }
            return;
        }
        syncCommon(win, c, s);
        const e = c.element;
        switch (c.kind) {
        case "label":
            e.textContent = s.text.replace(/\r\n/g, "\n");
            e.style.textAlign = s.align;
            e.classList.toggle("shuhai-wrap", s.multiLine);
            e.style.background = s.back || "transparent";
            break;
        case "textbox": {
            const text = s.text.replace(/\r\n/g, "\n");
            if (c.input.value !== text)
                c.input.value = text;
            c.input.readOnly = s.locked;
            c.input.style.background = s.back || "#ffffff";
            c.input.style.textAlign = s.align;
            if (!s.multiLine) {
                c.input.maxLength = s.maxLength > 0 ? Math.max(s.maxLength, [...text].length) : 32767;
                c.input.inputMode = s.numeric ? "decimal" : "text";
            }
            break;
        }
        case "button":
            e.textContent = s.text;
            e.style.background = s.back || "#f0f0f0";
            e.classList.toggle("shuhai-wrap", s.multiLine);
            break;
        case "option":
        case "checkbox":
            e.querySelector("span").textContent = s.text;
            if (c.kind === "checkbox")
                c.input.checked = s.checked;
            break;
        case "line": {
            const [x, y, w, h] = s.geometry;
            const pad = s.lineWidth + 1;
            const left = Math.min(x, x + w), top = Math.min(y, y + h);
            const width = Math.abs(w) + 2 * pad, height = Math.abs(h) + 2 * pad;
            e.style.left = (left - pad) + "px";
            e.style.top = (top - pad) + "px";
            e.setAttribute("width", width);
            e.setAttribute("height", height);
            const line = e.firstChild;
            line.setAttribute("x1", x - left + pad);
            line.setAttribute("y1", y - top + pad);
            line.setAttribute("x2", x + w - left + pad);
            line.setAttribute("y2", y + h - top + pad);
            line.setAttribute("stroke", s.fore);
            line.setAttribute("stroke-width", s.lineWidth);
            line.setAttribute("stroke-linecap", "round");
            break;
        }
        case "combo":
        case "list": {
            const select = c.input;
            if (select.options.length !== s.items.length ||
                s.items.some((item, i) => select.options[i].text !== item)) {
                select.textContent = "";
                for (const item of s.items)
                    select.append(new Option(item));
            }
            if (c.kind === "list")
                select.size = Math.max(2, s.items.length);
            select.selectedIndex = s.selected;
            break;
        }
        case "table":
            syncTable(e.firstChild, s);
            break;
        case "picture":
            // A picture without a name is decoration to a screen reader.
            if (s.accessibleName)
                e.removeAttribute("aria-hidden");
            else
                e.setAttribute("aria-hidden", "true");
            paintFigure(e, s);
            break;
        }
    }

    function syncTable(table, s) {
        table.textContent = "";
        const head = table.createTHead().insertRow();
        for (const column of s.columns) {
            const th = document.createElement("th");
            th.scope = "col";
            th.textContent = column;
            head.append(th);
        }
        const body = table.createTBody();
        for (const row of s.rows) {
            const tr = body.insertRow();
            for (const cell of row)
                tr.insertCell().textContent = cell;
        }
    }

    function paintFigure(canvas, s) {
        const [, , w, h] = s.geometry;
        const ratio = window.devicePixelRatio || 1;
        canvas.width = Math.round(w * ratio);
        canvas.height = Math.round(h * ratio);
        const g = canvas.getContext("2d");
        g.scale(ratio, ratio);
        g.fillStyle = s.back || "#ffffff";
        g.fillRect(0, 0, w, h);
        for (const shape of s.figure) {
            if (shape.shape === "segment") {
                g.strokeStyle = shape.colour;
                g.lineWidth = shape.width;
                g.setLineDash(shape.dashed ? [4, 3] : []);
                g.beginPath();
                g.moveTo(shape.x1, shape.y1);
                g.lineTo(shape.x2, shape.y2);
                g.stroke();
            } else if (shape.shape === "dot") {
                g.fillStyle = shape.colour;
                g.beginPath();
                g.arc(shape.x, shape.y, shape.radius, 0, 2 * Math.PI);
                g.fill();
            } else {
                g.save();
                g.fillStyle = shape.colour;
                g.font = fontOf({ pt: shape.pt, bold: false, family: "", fallback: "" });
                g.textAlign = shape.h === "start" ? "left" : shape.h === "middle" ? "center" : "right";
                g.textBaseline = shape.v === "start" ? "top" : shape.v === "middle" ? "middle" : "bottom";
                g.translate(shape.x, shape.y);
                if (shape.vertical)
                    g.rotate(-Math.PI / 2);
                g.fillText(shape.text, 0, 0);
                g.restore();
            }
        }
    }

    // Ctrl shortcuts of the window's menu entries win over the browser's inside the page.
    function shortcutOf(event) {
        if (!event.ctrlKey || event.altKey || event.key.length !== 1)
            return "";
        return (event.shiftKey ? "Ctrl+Shift+" : "Ctrl+") + event.key.toUpperCase();
    }

    function usableEntry(c) {
        return c && c.kind === "entry" && c.state.visible && c.state.enabled &&
            c.menu.state.visible && c.menu.state.enabled;
    }

    function windowKey(win, event) {
        if (modalOpen || event.isComposing)
            return;
        const pressed = shortcutOf(event);
        if (pressed) {
            const entry = win.controls.find((c) => usableEntry(c) && c.state.shortcut === pressed);
            if (entry) {
                event.preventDefault();
                closeMenus(win);
                call("shuhai_click", win.id, entry.index);
            }
            return;
        }
        if (event.altKey && !event.ctrlKey && event.key.length === 1) {
            const key = event.key.toUpperCase();
            for (const menu of win.menus.values())
                if (menu.state.visible && menu.state.enabled && accessKeyOf(menu.state.text).key === key) {
                    event.preventDefault();
                    toggleMenu(win, menu);
                    return;
                }
            return;
        }
        const openMenu = [...win.menus.values()].find((m) => m.list.style.display !== "none");
        if (openMenu) {
            menuKey(win, openMenu, event);
            return;
        }
        if (event.key === "Tab") {
            event.preventDefault();
            moveFocus(win, event.shiftKey ? -1 : 1);
            return;
        }
        const enter = event.key === "Enter" && !event.ctrlKey && !event.altKey && !event.shiftKey;
        if (!enter || event.target.tagName === "TEXTAREA" || event.target.tagName === "BUTTON")
            return;
        event.preventDefault();
        call("shuhai_enter", win.id);
    }

    function menuKey(win, menu, event) {
        const entries = entriesOf(menu);
        const at = entries.findIndex((e) => e.element === document.activeElement);
        if (event.key === "Escape") {
            closeMenus(win);
        } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            const step = event.key === "ArrowDown" ? 1 : -1;
            const next = entries[(at + step + entries.length) % entries.length];
            if (next)
                next.element.focus();
        } else if (event.key.length === 1 && !event.ctrlKey && !event.altKey) {
            const entry = entries.find((e) => accessKeyOf(e.state.text).key === event.key.toUpperCase());
            if (entry) {
                closeMenus(win);
                call("shuhai_click", win.id, entry.index);
            }
        } else {
            return;
        }
        event.preventDefault();
    }

    // Tab follows the form's tab order among the controls that can take the focus now, from
    // the control that has it (or from the one given).
    function moveFocus(win, step, from = null) {
        const all = win.state.tabOrder.map((i) => win.controls[i]).filter((c) => c);
        const usable = (c) => c === from ||
            (c.state.visible && c.state.enabled && c.element.style.display !== "none");
        const order = all.filter(usable);
        if (order.length === 0)
            return;
        const at = order.findIndex((c) => c === from || c.input === document.activeElement ||
                                          c.element.contains(document.activeElement));
        const next = order[at < 0 ? 0 : (at + step + order.length) % order.length];
        if (next === from)
            return;
        next.input.focus();
        if (next.input.select && next.kind === "textbox")
            next.input.select();
    }

    // The page's modal boxes: a layer over every window until the learner answers.
    function modal(title, build) {
        return new Promise((resolve) => {
            modalOpen = true;
            const layer = newElement("div", "shuhai-modal-layer");
            const box = newElement("div", "shuhai-window shuhai-box");
            box.setAttribute("role", "alertdialog");
            box.setAttribute("aria-modal", "true");
            const titleBar = newElement("div", "shuhai-title");
            const caption = newElement("span", "shuhai-caption");
            caption.id = "shuhai-box-caption";
            caption.textContent = title;
            box.setAttribute("aria-labelledby", caption.id);
            titleBar.append(caption);
            const body = newElement("div", "shuhai-box-body");
            box.append(titleBar, body);
            layer.append(box);
            const previous = document.activeElement;
            const finish = (answer) => {
                layer.remove();
                modalOpen = false;
                if (previous && previous.focus)
                    previous.focus();
                resolve(answer);
            };
            const { focus, cancel, accept } = build(body, finish);
            layer.addEventListener("keydown", (event) => {
                if (event.key === "Escape") {
                    event.preventDefault();
                    finish(cancel());
                } else if (event.key === "Enter" && accept && event.target.tagName !== "BUTTON") {
                    event.preventDefault();
                    finish(accept());
                } else if (event.key === "Tab") {
                    const stops = [...box.querySelectorAll("button, input")];
                    const at = stops.indexOf(document.activeElement);
                    event.preventDefault();
                    stops[(at + (event.shiftKey ? -1 : 1) + stops.length) % stops.length].focus();
                }
                event.stopPropagation();
            });
            document.body.append(layer);
            focus.focus();
        });
    }

    function boxButton(text, onClick) {
        const b = document.createElement("button");
        b.type = "button";
        b.className = "shuhai-box-answer";
        setCaptionWithKey(b, text);
        b.addEventListener("click", onClick);
        return b;
    }

    const iconGlyphs = ["", "ℹ", "⚠", "⛔"];

    function boxText(body, text, icon) {
        const row = newElement("div", "shuhai-box-row");
        if (iconGlyphs[icon]) {
            const glyph = newElement("span", "shuhai-box-icon shuhai-icon-" + icon);
            glyph.setAttribute("aria-hidden", "true");
            glyph.textContent = iconGlyphs[icon];
            row.append(glyph);
        }
        const message = newElement("div", "shuhai-box-text");
        message.textContent = text.replace(/\r\n/g, "\n");
        row.append(message);
        body.append(row);
        return message;
    }

    function answerRow(body, ...buttons) {
        const row = newElement("div", "shuhai-box-answers");
        row.append(...buttons);
        body.append(row);
    }

    // kind 0: a message with OK (answers 0); kind 1: yes (1) or no (0), no by default.
    function box(kind, text, title, icon) {
        return modal(title, (body, finish) => {
            const message = boxText(body, text, kind === 1 ? 0 : icon);
            body.parentNode.setAttribute("aria-describedby", message.id = "shuhai-box-text");
            if (kind === 0) {
                const ok = boxButton("确定", () => finish(0));
                answerRow(body, ok);
                return { focus: ok, cancel: () => 0, accept: () => 0 };
            }
            const yes = boxButton("是(&Y)", () => finish(1));
            const no = boxButton("否(&N)", () => finish(0));
            body.addEventListener("keydown", (event) => {
                const key = event.key.toUpperCase();
                if (key === "Y" || key === "N") {
                    event.preventDefault();
                    finish(key === "Y" ? 1 : 0);
                }
            });
            answerRow(body, yes, no);
            return { focus: no, cancel: () => 0, accept: null };
        });
    }

    // The typed text, or empty text on Cancel.
    function input(prompt, title, text) {
        return modal(title, (body, finish) => {
            const message = boxText(body, prompt, 0);
            message.id = "shuhai-box-text";
            const field = document.createElement("input");
            field.type = "text";
            field.className = "shuhai-box-input";
            field.value = text;
            field.setAttribute("aria-labelledby", message.id);
            body.append(field);
            answerRow(body, boxButton("确定", () => finish(field.value)),
                      boxButton("取消", () => finish("")));
            setTimeout(() => field.select(), 0);
            return { focus: field, cancel: () => "", accept: () => field.value };
        });
    }

    // Cues: the ten files fetched and decoded once, ahead of their first play, then each play a
    // new source node. Making the audio context starts the browser's audio service, which holds
    // the page for some 160-240 ms: it is made a second after the frame that shows the first
    // cue's window (a click that soon would wait for it), or at the learner's first gesture if
    // that comes sooner. A running context renders silence for as long as it runs, which costs
    // more CPU than a drill's countdown: it rests a few seconds after the last cue has ended and
    // wakes at the learner's pointer or key going down, so that it is awake, or waking, by the
    // click or key that asks for the next cue.
    const cueFiles = ["1", "2", "3", "Chimes", "Tada", "bird", "hurry", "leave", "right", "wrong"]
        .map((name) => `sound/${name}.wav`);
    const cueRestMs = 3000, cueContextDelayMs = 1000;
    // mayRun: the browser lets the context run (a gesture has come, or it has run already);
    // deferred: the last cue asked before the context was made; ready: the decoded buffers,
    // started at once within the handler that asks for them (an await would wait for the rest
    // of the handler).
    const cues = { context: undefined, decoded: new Map(), ready: new Map(), playing: null, latest: 0,
                   mayRun: false, rest: null, deferred: null };

    function cueBuffer(path) {
        if (!cues.decoded.has(path))
            cues.decoded.set(path, fetch(path)
                .then((response) => response.ok ? response.arrayBuffer() : Promise.reject())
                .then((data) => cues.context.decodeAudioData(data))
                .then((buffer) => {
                    cues.ready.set(path, buffer);
                    return buffer;
                })
                .catch(() => null));
        return cues.decoded.get(path);
    }

    // The context, made on first need, and with it every cue decoded; null where there is no
    // Web Audio. Made before the learner's first gesture, the browser keeps it suspended until
    // then.
    function audio() {
        if (cues.context === undefined) {
            const Context = window.AudioContext || window.webkitAudioContext;
            cues.context = Context ? new Context() : null;
            if (cues.context) {
                cues.mayRun = cues.mayRun || cues.context.state === "running";
                cues.context.addEventListener("statechange", () => {
                    if (cues.context.state === "running")
                        cues.mayRun = true;
                });
                cueFiles.forEach(cueBuffer);
            }
        }
        return cues.context;
    }

    function wake(context) {
        clearTimeout(cues.rest);
        cues.rest = null;
        if (cues.mayRun && context.state !== "running" && context.state !== "closed")
            context.resume().catch(() => {});
    }

    function restSoon(context) {
        clearTimeout(cues.rest);
        cues.rest = setTimeout(() => {
            cues.rest = null;
            if (!cues.playing && context.state === "running")
                context.suspend().catch(() => {});
        }, cueRestMs);
    }

    function learnerGesture(event) {
        if (!event.isTrusted)
            return;
        const context = audio();
        if (!context)
            return;
        // A cue asked before the first gesture, held back by the browser until now, would sound
        // at this unrelated click: it is let go.
        if (!cues.mayRun && cues.playing) {
            cues.playing.stop();
            cues.playing = null;
        }
        cues.mayRun = true;
        wake(context);
        if (!cues.playing)
            restSoon(context);
    }
    window.addEventListener("pointerdown", learnerGesture, true);
    window.addEventListener("keydown", learnerGesture, true);

    async function cue(path) {
        const asked = ++cues.latest;
        if (cues.context === undefined) {
            if (!cues.deferred)
                requestAnimationFrame(() => setTimeout(() => {
                    audio();
                    if (cues.deferred.asked === cues.latest)
                        cue(cues.deferred.path);
                }, cueContextDelayMs));
            cues.deferred = { asked, path };
            return;
        }
        const context = cues.context;
        if (!context)
            return;
        wake(context);
        const buffer = cues.ready.get(path) || await cueBuffer(path);
        // A missing cue is silent; one asked for after this one wins.
        if (!buffer || asked !== cues.latest) {
            if (!cues.playing)
                restSoon(context);
            return;
        }
        if (cues.playing)
            cues.playing.stop();
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.addEventListener("ended", () => {
            if (cues.playing !== source)
                return;
            cues.playing = null;
            restSoon(context);
        });
        source.start();
        cues.playing = source;
    }

    const storagePrefix = "shuhai:";

    window.shuhaiPage = {
        window(id, s) {
            const win = windows.get(id) || makeWindow(id);
            syncWindow(win, s);
            takeFocus(win);
        },
        control(id, index, s) {
            const win = windows.get(id);
            if (!win)
                return;
            let c = win.controls[index];
            if (c === undefined) {
                c = makeControl(win, index, s);
                win.controls[index] = c;
                if (c && c.isDefault !== undefined)
                    c.element.classList.toggle("shuhai-default", index === win.state.defaultButton);
            }
            if (c) {
                syncControl(win, c, s);
                takeFocus(win);
            }
        },
        remove(id) {
            const win = windows.get(id);
            if (!win)
                return;
            taskButton(win, false);
            win.element.remove();
            windows.delete(id);
        },
        raise(id) {
            const win = windows.get(id);
            if (win)
                raise(win);
        },
        // A control that cannot take the focus yet (hidden, or its window is) takes it as soon
        // as it can; a modal box gives it back when it closes.
        focus(id, index) {
            const win = windows.get(id);
            const c = win && win.controls[index];
            if (!c)
                return;
            win.wantsFocus = c;
            takeFocus(win);
        },
        schedule(delay) {
            if (timer !== null)
                clearTimeout(timer);
            timer = delay < 0 ? null : setTimeout(() => {
                timer = null;
                call("shuhai_timers_due");
            }, delay);
        },
        cue,
        box,
        input,
        readFile(path) {
            try {
                return localStorage.getItem(storagePrefix + path);
            } catch (e) {
                return null;
            }
        },
        writeFile(path, bytes) {
            try {
                localStorage.setItem(storagePrefix + path, bytes);
                return true;
            } catch (e) {
                return false;
            }
        },
        // The bytes as a file the browser downloads, by a link to them clicked at once; the
        // link's address is let go once the browser has had time to take the bytes.
        download(name, bytes) {
            const type = /\.csv$/i.test(name) ? "text/csv" : "application/octet-stream";
            const url = URL.createObjectURL(new Blob([bytes], { type }));
            const link = document.createElement("a");
            link.href = url;
            link.download = name;
            link.style.display = "none";
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(url), 60000);
        },
    };

    // The drawn areas are painted for one pixel ratio; a zoom or a move to another screen
    // changes it, and they are painted again, sharp, for the new one.
    function repaintAll() {
        for (const win of windows.values()) {
            if (!win.state)
                continue;
            paintBackground(win);
            for (const c of win.controls)
                if (c && c.kind === "picture" && c.state)
                    paintFigure(c.element, c.state);
        }
    }

    function watchPixelRatio() {
        if (!window.matchMedia)
            return;
        const ratio = window.devicePixelRatio || 1;
        window.matchMedia(`(resolution: ${ratio}dppx)`).addEventListener("change", () => {
            repaintAll();
            watchPixelRatio();
        }, { once: true });
    }
    watchPixelRatio();

    // A smaller page (a zoom in, a smaller browser window) keeps every title bar inside it; a
    // maximised window fills the new room.
    window.addEventListener("resize", () => {
        for (const win of windows.values()) {
            if (!win.state)
                continue;
            if (isMaximised(win))
                paintBackground(win);
            else if (win.placed)
                keepReachable(win, win.element.offsetLeft, win.element.offsetTop);
        }
    });

    // Keys pressed outside every window (the page itself has the focus) go to the top window.
    document.addEventListener("keydown", (event) => {
        if (modalOpen || event.target.closest && event.target.closest(".shuhai-window"))
            return;
        const win = topWindow();
        if (win)
            windowKey(win, event);
    });
    // A click outside an open menu closes it.
    document.addEventListener("pointerdown", (event) => {
        for (const win of windows.values())
            if (!event.target.closest || !event.target.closest(".shuhai-menu"))
                closeMenus(win);
    });
})();
