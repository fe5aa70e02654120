# The browser build: emcmake cmake -S . -B build-web -DPC_ASSETS_DIR=<generated assets>
# (scripts/web.sh does it all). The engine core and the game as on the desktop; the web
# backends in place of the SDL ones; the assets packed with emscripten's file packager.
set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
set(PC_ASSETS_DIR "" CACHE PATH "The generated assets (a desktop build makes them)")
set(PC_SOUND_LENGTHS "" CACHE FILEPATH "sound-lengths.txt for the assets (the desktop build's pc_soundlengths writes it)")
if(NOT PC_ASSETS_DIR OR NOT EXISTS "${PC_ASSETS_DIR}")
  message(FATAL_ERROR "PC_ASSETS_DIR must name the generated assets (see scripts/web.sh)")
endif()
add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -O2)

# Header-only Debian libraries, each through a folder of its own: -I/usr/include would pull the
# host's C library headers into the WebAssembly build.
set(HOSTINC "${CMAKE_BINARY_DIR}/hostinc")
file(MAKE_DIRECTORY "${HOSTINC}")
foreach(dir nlohmann CLI stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: bash scripts/deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${HOSTINC}/${dir}" SYMBOLIC)
endforeach()

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS
  engine/base/*.cpp engine/scene/*.cpp engine/ui/*.cpp engine/actions/*.cpp engine/core/*.cpp
  engine/audio/*.cpp engine/render/*.cpp engine/platform/*.cpp)
# No SDL, no pugixml, no mpg123 here: the browser's XML parser reads the particle files and the
# sound lengths come from a table.
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "/sdl/|/scene/xml/|engine/audio/SoundLength.cpp$")
add_library(pc_engine STATIC ${WEB_ENGINE_SOURCES})
target_include_directories(pc_engine PUBLIC ${CMAKE_SOURCE_DIR} ${HOSTINC} ${HOSTINC}/stb)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS Classes/*.cpp)
add_library(pc_game OBJECT ${GAME_SOURCES})
target_include_directories(pc_game PUBLIC ${CMAKE_SOURCE_DIR}/Classes)
target_link_libraries(pc_game PUBLIC pc_engine)

add_executable(puppycare app/web/WebMain.cpp app/web/WebPacks.cpp app/Options.cpp app/Session.cpp app/Script.cpp
  app/EventLog.cpp
  app/DesktopHost.cpp)
target_link_libraries(puppycare PRIVATE pc_game pc_engine)
# The command line's parser reports a bad option by throwing: exceptions are caught where it runs
# (elsewhere the build stays without them), or a bad page address would abort the page.
set_source_files_properties(app/web/WebMain.cpp app/Options.cpp PROPERTIES COMPILE_OPTIONS -fwasm-exceptions)
target_link_options(puppycare PRIVATE -fwasm-exceptions)
set_target_properties(puppycare PROPERTIES OUTPUT_NAME index SUFFIX ".html")
set(WEB_DIR "${CMAKE_SOURCE_DIR}/app/web")
target_link_options(puppycare PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']" -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  "SHELL:--shell-file ${WEB_DIR}/shell.html" "SHELL:--pre-js ${WEB_DIR}/pre.js")
set_property(TARGET puppycare APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/shell.html ${WEB_DIR}/pre.js)

# The site (build-web/site, what scripts/web.sh serves): the assets made light and cut into
# packs the page fetches as it needs them, the program under hashed names, compressed copies,
# the web app manifest, the icons and the service worker (tools/webpack/pack.js).
set(PC_ICONS "" CACHE PATH "The desktop's icons (an icon theme folder or one PNG)")
find_program(NODE node REQUIRED)
set(SITE_STAMP "${CMAKE_BINARY_DIR}/site/.stamp")
file(GLOB PACK_TOOL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/webpack/*.js)
file(GLOB_RECURSE GAME_TEXT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/*.cpp ${CMAKE_SOURCE_DIR}/Classes/*.h)
add_custom_command(OUTPUT ${SITE_STAMP}
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/webpack/pack.js --program ${CMAKE_BINARY_DIR}
    --assets ${PC_ASSETS_DIR} --sources ${CMAKE_SOURCE_DIR}/Classes --sound-lengths ${PC_SOUND_LENGTHS}
    --icons "${PC_ICONS}" --out ${CMAKE_BINARY_DIR}/site --cache ${CMAKE_BINARY_DIR}/asset-cache
  COMMAND ${CMAKE_COMMAND} -E touch ${SITE_STAMP}
  DEPENDS puppycare ${PACK_TOOL} ${GAME_TEXT} ${PC_ASSETS_DIR}/.stamp ${PC_SOUND_LENGTHS}
  COMMENT "Packing the site: quantised pictures, packs, service worker"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${SITE_STAMP})
