# Every built-in picture: its drawing in pictures/NAME.svg and its exact pixel size.
set(TARVELON_PICTURES
  # page 1
  "giant-keyboard 600 450"
  # page 2
  "joystick 630 432"
  "cutting-plotter 159 121"
  "flatbed-scanner 421 276"
  # page 3
  "function-keys 274 52"
  "harbour 600 396"
  "tree 207 152"
  # page 4
  "monitor-idea 234 400"
  "laughing-computer 306 277"
  # page 5
  "virus-monster 255 248"
  "computer-pen 122 134"
  # page 6
  "young-man-typing 333 217"
  "puzzled-man 113 117"
  "computer-family-smiling 148 123"
  # page 7
  "laptop-chess 361 342"
  "repairman 296 203"
  # page 8
  "reader 200 189"
  # page 9
  "plotter-plan 400 376"
  "flat-monitor 368 367"
  "scanner-open 200 190"
  "keyboard 446 241"
  "memory-module 311 302"
  "sound-card 109 82"
  "processor 268 229"
  "digitizer-3d 360 269"
  "speakers 150 76"
  # page 10 (the memory module is page 9's picture)
  "digitizer-tablet 318 241"
  "plotter-map 498 622"
  "punched-tape 453 372"
  "multitouch 255 185"
  # results page
  "computer-family 149 122"
  "face-smiling 99 104"
  "face-sad 103 106"
)
