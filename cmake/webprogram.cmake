# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# pralvix_web_program(TARGET): what a program of the web build needs, the
# program and the bare window alike. The page puts the faces into the file
# system (FS, exported by Qt) and the scale for a narrow screen into the
# environment (ENV) before main() runs; embind gives it the button that
# brings a minimised window back. Linked in, hence in the download: the
# platform plugin, not the image formats (the pictures are built in).
function(pralvix_web_program target)
    set_target_properties(${target} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV
                                               QT_WASM_EXPORT_NAME ${target}_entry)
    target_link_options(${target} PRIVATE -lembind)
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats)
endfunction()
