# What identifies this build to the promotion server.
set(BOUTIQUE_PROMO_URL "" CACHE STRING "The promotion server's scheme and host; empty for no server")
set(BOUTIQUE_APP_CODE "B0000001" CACHE STRING "The game's code on the promotion server")
set(BOUTIQUE_PACKAGE_ID "com.boutiquebloomdays" CACHE STRING "The app's own package id")

function(require_form setting pattern form)
    if(NOT "${${setting}}" MATCHES "^(${pattern})$")
        message(FATAL_ERROR "${setting} must be ${form}, not \"${${setting}}\".")
    endif()
endfunction()

require_form(BOUTIQUE_PROMO_URL "(https?://([A-Za-z0-9][A-Za-z0-9.-]*|\\[[0-9A-Fa-f:]+\\])(:[0-9]+)?)?"
    "empty, or http:// or https:// and a host, with no path or trailing slash")
require_form(BOUTIQUE_APP_CODE "[A-Z][0-9][0-9][0-9][0-9][0-9][0-9][0-9]"
    "one capital letter and seven digits")
require_form(BOUTIQUE_PACKAGE_ID "[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+"
    "a reverse domain name such as org.example.game")
