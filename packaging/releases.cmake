# The release record NEWS.md, read once: the AppStream release list and the Debian changelog
# are both made from it, so a release is written down in one place only.
#
# varnok_read_releases(<NEWS.md>) sets, in the caller's scope:
#   VARNOK_RELEASE_DATE        the date of PROJECT_VERSION's release (YYYY-MM-DD)
#   VARNOK_APPSTREAM_RELEASES  the <release> elements, newest first
#   VARNOK_DEBIAN_CHANGELOG    the text of a Debian changelog, newest first
# A PROJECT_VERSION without its release in NEWS.md stops the configure step.

# Sets `out` to the day of the week of a YYYY-MM-DD date, as RFC 5322 writes it (Zeller).
function(varnok_weekday date out)
    string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR century "${year} / 100")
    math(EXPR year_of_century "${year} % 100")
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${year_of_century} + ${year_of_century} / 4 + ${century} / 4 + 5 * ${century}) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# Sets `out` to a date as a Debian changelog's trailer writes it: "Wed, 16 Dec 2026 00:00:00 +0000",
# `hour` hours into the day: each entry must be later than the one below it, also on one day.
function(varnok_changelog_date date hour out)
    varnok_weekday(${date} weekday)
    string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-([0-9]+)$" _ "${date}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${CMAKE_MATCH_2} - 1")
    list(GET months ${month_index} month)
    if(hour LESS 10)
        set(hour "0${hour}")
    endif()
    set(${out} "${weekday}, ${CMAKE_MATCH_3} ${month} ${CMAKE_MATCH_1} ${hour}:00:00 +0000" PARENT_SCOPE)
endfunction()

function(varnok_xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(varnok_read_releases news)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news})
    file(STRINGS ${news} lines ENCODING UTF-8)

    set(appstream "")
    set(changelog "")
    set(release_date "")
    set(version "")
    # Items of the release being read: the Debian lines as they stand, the AppStream items
    # joined into one line each.
    set(debian_items "")
    set(appstream_items "")
    set(item "")

    # Every release's date, newest first: a release made on the day of an older one comes an
    # hour later in the changelog for each.
    set(dates "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## [0-9][0-9.]* \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
            list(APPEND dates ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(release_index 0)

    # A sentinel heading closes the last release like every other.
    list(APPEND lines "## END")
    foreach(line IN LISTS lines)
        if(line MATCHES "^- (.*)$" OR line MATCHES "^## ")
            if(NOT item STREQUAL "")
                varnok_xml_escape("${item}" item)
                string(APPEND appstream_items "          <li>${item}</li>\n")
                set(item "")
            endif()
        endif()
        if(line MATCHES "^## ")
            if(NOT version STREQUAL "")
                set(hour 0)
                list(LENGTH dates release_count)
                math(EXPR older "${release_index} + 1")
                foreach(i RANGE ${older} ${release_count})
                    if(i LESS release_count)
                        list(GET dates ${i} older_date)
                        if(older_date STREQUAL date)
                            math(EXPR hour "${hour} + 1")
                        endif()
                    endif()
                endforeach()
                math(EXPR release_index "${release_index} + 1")
                varnok_changelog_date(${date} ${hour} trailer_date)
                string(APPEND changelog
                       "varnok (${version}) unstable; urgency=medium\n\n${debian_items}\n"
                       " -- ${VARNOK_MAINTAINER}  ${trailer_date}\n\n")
                string(APPEND appstream
                       "    <release version=\"${version}\" date=\"${date}\">\n"
                       "      <description>\n        <ul>\n${appstream_items}"
                       "        </ul>\n      </description>\n    </release>\n")
                if(version STREQUAL PROJECT_VERSION)
                    set(release_date ${date})
                endif()
            endif()
            set(version "")
            set(debian_items "")
            set(appstream_items "")
            if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
                set(version ${CMAKE_MATCH_1})
                set(date ${CMAKE_MATCH_2})
            elseif(NOT line STREQUAL "## END")
                message(SEND_ERROR "${news}: \"${line}\" is not a heading \"## VERSION (YYYY-MM-DD)\"")
            endif()
        elseif(NOT version STREQUAL "")
            if(line MATCHES "^- (.*)$")
                set(item "${CMAKE_MATCH_1}")
                string(APPEND debian_items "  * ${CMAKE_MATCH_1}\n")
            elseif(line MATCHES "^  +(.*)$")
                string(APPEND item " ${CMAKE_MATCH_1}")
                string(APPEND debian_items "    ${CMAKE_MATCH_1}\n")
            endif()
        endif()
    endforeach()

    if(release_date STREQUAL "")
        message(SEND_ERROR "${news} has no release \"## ${PROJECT_VERSION} (YYYY-MM-DD)\"")
    endif()
    string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
    set(VARNOK_RELEASE_DATE ${release_date} PARENT_SCOPE)
    set(VARNOK_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
    set(VARNOK_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
