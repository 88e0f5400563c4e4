// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the service worker that keeps the site for offline use. It waits for the page's
// load, so that the worker's fetching every file does not compete with the page's own start.
// Browsers without workers, or a page not in a secure context, simply stay online-only.
"use strict";

if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
        navigator.serviceWorker.register("service-worker.js")
            .catch((error) => console.warn("the site is not kept for offline use: " + error));
    });
}
