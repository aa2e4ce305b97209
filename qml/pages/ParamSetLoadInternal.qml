import Tavo 1.0

// The parameter-set page that does "load".
ParamSetPage {
    action: "load"
    level: MenuLevel.ParamSetLoadInternal
}
