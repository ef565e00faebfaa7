# The game as a web page: noodlefarm.html, .js, .wasm and .data (the files the game reads, at the
# paths the desktop build reads them from). Included by app/CMakeLists.txt in the web build.
find_program(NF_OGGENC oggenc REQUIRED)
find_program(NF_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(web ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(out ${CMAKE_BINARY_DIR}/web-data)
set(font_source /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)

# The font keeps only the glyphs of the game's string table, and printable ASCII.
set(text_sources ${PROJECT_SOURCE_DIR}/game/core/Texts.h ${PROJECT_SOURCE_DIR}/game/core/Texts.cpp)
add_custom_command(
  OUTPUT ${out}/glyphs.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
  COMMAND ${NF_PYTHON} ${web}/glyphs.py ${out}/glyphs.txt ${text_sources}
  DEPENDS ${web}/glyphs.py ${text_sources}
  COMMENT "Collecting the glyphs of the game's texts"
  VERBATIM)
add_custom_command(
  OUTPUT ${out}/font.ttf
  COMMAND ${NF_PYTHON} -m fontTools.subset ${font_source} --font-number=0
          --text-file=${out}/glyphs.txt --output-file=${out}/font.ttf
  DEPENDS ${out}/glyphs.txt
  COMMENT "Subsetting the font to those glyphs"
  VERBATIM)
add_custom_command(
  OUTPUT ${out}/audio.stamp
  COMMAND ${web}/encode-audio.sh ${NF_GENERATED_AUDIO_DIR} ${out}/Audio
  COMMAND ${CMAKE_COMMAND} -E touch ${out}/audio.stamp
  DEPENDS generated_audio ${CMAKE_BINARY_DIR}/tools/synth/generated_audio.stamp ${web}/encode-audio.sh
  COMMENT "Encoding the sounds as Ogg Vorbis"
  VERBATIM)
add_custom_target(web_data DEPENDS ${out}/font.ttf ${out}/audio.stamp)
add_dependencies(noodlefarm web_data)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/* ${PROJECT_SOURCE_DIR}/config/*)
set_target_properties(noodlefarm PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${web}/shell.html;${web}/pre.js;${out}/font.ttf;${out}/audio.stamp;${asset_files}")
target_link_options(noodlefarm PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  # SDL's audio resumes the page's audio context on the first tap through the functions listed
  # there (a file: their names start with $, which no shell quoting survives here).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.txt
  # Options that take a value are kept whole: CMake would drop a repeated --preload-file.
  -lidbfs.js -sMINIFY_HTML=0 -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/config@${PROJECT_SOURCE_DIR}/config"
  "SHELL:--preload-file ${out}/Audio@${NF_GENERATED_AUDIO_DIR}"
  "SHELL:--preload-file ${out}/font.ttf@${font_source}")
